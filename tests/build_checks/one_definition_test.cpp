// Two types of one name in one namespace break the one-definition rule: the linker keeps one of
// their inline constructors for both, so objects of the other type are built wrongly, and only
// in the binaries whose link order picks the wrong body. scripts/check-odr finds such pairs in
// the object files; this runs it over the build and shows that it sees a planted pair.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CommandResult {
  int status = -1;
  std::string output;
};

CommandResult RunShell(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, read);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string CheckCommand(const fs::path& build) {
  return std::string(VLMX_SOURCE_DIR) + "/scripts/check-odr '" + build.string() + "'";
}

/// A folder of its own under the temporary folder, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() : path_(fs::temp_directory_path() / ("vlmx-odr-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

/// Compiles one source unoptimised, so that its inline constructors stay out of line.
void CompileUnoptimised(const fs::path& folder, const std::string& name, const std::string& source) {
  std::ofstream(folder / (name + ".cpp")) << source;
  const CommandResult compiled = RunShell("g++ -std=c++20 -O0 -c '" + (folder / (name + ".cpp")).string() +
                                          "' -o '" + (folder / (name + ".o")).string() + "'");
  ASSERT_EQ(compiled.status, 0) << compiled.output;
}

/// Whether the build compiles without optimisation: only then do bodies of one inline function
/// come out alike in every object file, as optimised ones differ by what the optimiser inlined.
bool IsUnoptimisedBuild(const fs::path& build) {
  std::ifstream cache(build / "CMakeCache.txt");
  for (std::string line; std::getline(cache, line);)
    if (line == "CMAKE_BUILD_TYPE:STRING=Debug") return true;
  return false;
}

TEST(OneDefinition, NoInlineFunctionOfTheBuildHasTwoDifferingBodies) {
  const char* build = std::getenv("VLMX_BUILD_DIR");
  if (build == nullptr) GTEST_SKIP() << "VLMX_BUILD_DIR is not set";
  if (!IsUnoptimisedBuild(build)) GTEST_SKIP() << "the bodies are compared in unoptimised builds only";
  const CommandResult check = RunShell(CheckCommand(build));
  EXPECT_EQ(check.status, 0) << check.output;
}

TEST(OneDefinition, TwoStatesOfOneNameInOneNamespaceAreFound) {
  const ScratchFolder scratch;
  CompileUnoptimised(
      scratch.Path(), "window",
      "namespace standins::word { struct ViewState { int type = 3; bool draft = false; }; }\n"
      "standins::word::ViewState* MakeWindowView() { return new standins::word::ViewState; }\n");
  CompileUnoptimised(
      scratch.Path(), "model",
      "#include <string>\n"
      "namespace standins::word { struct ViewState { std::u16string name; double orbit = 10; }; }\n"
      "standins::word::ViewState* MakeModelView() { return new standins::word::ViewState; }\n");
  const CommandResult check = RunShell(CheckCommand(scratch.Path()));
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.output.find("standins::word::ViewState::ViewState()"), std::string::npos) << check.output;
}

}  // namespace
