// The command line as a user runs it: argument handling, refusals and exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string errors;
};

// The command line in the build tree: beside its sources' folder, or where the preset puts
// every program.
std::string VellumixBinary() {
  const char* build = std::getenv("VLMX_BUILD_DIR");
  const fs::path root = build ? build : ".";
  return fs::exists(root / "cli" / "vellumix") ? (root / "cli" / "vellumix").string()
                                               : (root / "vellumix").string();
}

// Runs vellumix with `arguments`, stdin and stdout closed to a pipe, stderr captured.
Outcome RunVellumix(const std::string& arguments) {
  const std::string binary = VellumixBinary();
  const std::string command = "'" + binary + "' " + arguments + " 2>&1 >/dev/null </dev/null";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.errors += buffer;
  const int raw = pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vellumix-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    source = (folder / "report.docx").string();
    std::ofstream(source) << "not really a document";
  }
  void TearDown() override {
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
  }

  fs::path folder;
  std::string source;
};

TEST_F(CommandLine, WrongUsageExitsWithTwo) {
  for (const std::string arguments : {"", "convert", "convert a.docx --pdfa 4z", "convert a.docx --pages 3-2",
                                      "convert a.docx --pages x", "convert a.docx --bogus"}) {
    EXPECT_EQ(RunVellumix(arguments).status, 2) << arguments;
  }
}

TEST_F(CommandLine, HelpShowsExamples) {
  const std::string command = "'" + VellumixBinary() + "' convert --help";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string help;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) help += buffer;
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_NE(help.find("vellumix convert report.docx -o out/report.pdf --pdfua"), std::string::npos);
  EXPECT_NE(help.find("--attach-source"), std::string::npos);
}

TEST_F(CommandLine, OutputsThatCannotBeWrittenAreRefusedBeforeTheWork) {
  const fs::path locked = folder / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string output;
    std::string cause;
  };
  std::vector<Case> cases = {
      Case{source, "would replace the document itself"},
      Case{(folder / "." / "report.docx").string(), "would replace the document itself"},
      Case{(folder / "missing" / "a.pdf").string(), "does not exist"}};
  // Root may write into a read-only folder, so the refusal holds only for other users.
  if (::geteuid() != 0) cases.push_back(Case{(locked / "a.pdf").string(), "is not writable"});
  for (const Case& c : cases) {
    const Outcome outcome = RunVellumix("convert '" + source + "' -o '" + c.output + "'");
    EXPECT_EQ(outcome.status, 1) << c.output;
    EXPECT_NE(outcome.errors.find(c.cause), std::string::npos) << outcome.errors;
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
  }
}

TEST_F(CommandLine, MissingSourceIsOneLineNamingTheFile) {
  const Outcome outcome = RunVellumix("convert '" + (folder / "none.docx").string() + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "vellumix: " + (folder / "none.docx").string() + ": no such document\n");
}

TEST_F(CommandLine, NoWordMeansNothingIsConvertedAndTheSourceIsUntouched) {
  const auto before = fs::last_write_time(source);
  const Outcome outcome = RunVellumix("convert '" + source + "' --pdfua --pages 1-2");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
  EXPECT_NE(outcome.errors.find(source), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "report.pdf"));
  EXPECT_EQ(fs::last_write_time(source), before);
}

}  // namespace
