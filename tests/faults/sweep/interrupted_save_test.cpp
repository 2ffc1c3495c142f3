// A disk that fills up, or a process killed, while the PDF is being written leaves no partial
// file at the output path: either nothing or the file that was there before.
//
// Each case runs in a child process: the file-size limit, set when the save begins, makes the
// writes fail part-way (the disk is full) or, with SIGXFSZ at its default, kills the process
// in the middle of a write.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "module/include/last_error.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/doc_model.h"
#include "tests/faults/sweep/everything_document.h"
#include "tests/faults/sweep/fault_route.h"
#include "tests/faults/sweep/run_checks.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

/// The child's exit codes.
constexpr int kSaveReportedSuccess = 1;
constexpr int kSaveReportedFailure = 2;
constexpr int kFirstConversionFailed = 3;

enum class Interruption { FullDisk, Kill };

struct SaveCase {
  Interruption interruption;
  bool outputExists;
};

/// Sets a file-size limit of half the first PDF when the next save begins.
class LimitAtSave final : public pdf::CallHook {
 public:
  explicit LimitAtSave(rlim_t bytes) : bytes_(bytes) {}
  void BeforeCall(pdf::Table table, pdf::Slot slot) override {
    if (table != pdf::DocModel::Save.table || slot != pdf::DocModel::Save.slot) return;
    const rlimit limit{bytes_, bytes_};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

 private:
  rlim_t bytes_;
};

/// The child: converts once cleanly, then again with the save interrupted; never returns. It ends
/// without tidying up, so that the parent finds the files as the interruption left them.
[[noreturn]] void ConvertTwiceInChild(const std::string& scratch, SaveCase save) {
  setenv("TMPDIR", scratch.c_str(), 1);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  std::signal(SIGXFSZ, save.interruption == Interruption::Kill ? SIG_DFL : SIG_IGN);
  FaultRoute route;
  const std::string source = route.Folder() + "/everything.docx";
  std::ofstream(source, std::ios::binary) << EverythingDocument();
  const RunResult first = route.Convert(source, Route::DynamicView);
  if (first.result != vlmx::last_error::Success) std::_Exit(kFirstConversionFailed);
  if (save.outputExists) fs::copy_file(first.pdf, fs::path(first.pdf).parent_path() / "converted-2.pdf");
  LimitAtSave limit(fs::file_size(first.pdf) / 2);
  const pdf::ScopedCallHook hook(limit);
  const RunResult second = route.Convert(source, Route::DynamicView);
  std::_Exit(second.result == vlmx::last_error::Success ? kSaveReportedSuccess : kSaveReportedFailure);
}

/// The files below `folder` whose names begin with `prefix`.
std::vector<fs::path> FilesNamed(const std::string& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  return found;
}

class InterruptedSave : public ::testing::TestWithParam<SaveCase> {
 protected:
  void SetUp() override { fs::create_directories(scratch_); }
  void TearDown() override { fs::remove_all(scratch_); }
  const std::string scratch_ =
      fs::temp_directory_path().string() + "/faults-save-" + std::to_string(getpid());
};

TEST_P(InterruptedSave, LeavesNoPartialFileAtTheOutputPath) {
  const SaveCase save = GetParam();
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) ConvertTwiceInChild(scratch_, save);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  if (save.interruption == Interruption::Kill) {
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  } else {
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), kSaveReportedFailure);
  }
  const std::vector<fs::path> firsts = FilesNamed(scratch_, "converted-1.pdf");
  ASSERT_EQ(firsts.size(), 1u);
  const fs::path output = firsts[0].parent_path() / "converted-2.pdf";
  if (save.outputExists) {
    EXPECT_TRUE(FileBytes(output.string()) == FileBytes(firsts[0].string()))
        << "the earlier file was not kept whole: " << (fs::exists(output) ? fs::file_size(output) : 0)
        << " bytes now, " << fs::file_size(firsts[0]) << " before";
  } else {
    EXPECT_FALSE(fs::exists(output));
  }
  if (save.interruption == Interruption::FullDisk) {
    EXPECT_EQ(FilesNamed(scratch_, "converted-2.pdf.").size(), 0u) << "a temporary file was left beside";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, InterruptedSave,
    ::testing::Values(SaveCase{Interruption::FullDisk, false}, SaveCase{Interruption::FullDisk, true},
                      SaveCase{Interruption::Kill, false}, SaveCase{Interruption::Kill, true}),
    [](const ::testing::TestParamInfo<SaveCase>& info) {
      return std::string(info.param.interruption == Interruption::Kill ? "Kill" : "FullDisk") +
             (info.param.outputExists ? "_OverAnEarlierFile" : "_ToANewFile");
    });

}  // namespace
}  // namespace faults
