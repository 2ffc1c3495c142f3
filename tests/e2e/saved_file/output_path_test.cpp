// Where the save writes: through a symbolic link to the file it names, never over a device, a
// pipe or a folder, into a folder made when missing; and why it could not, when it could not.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>

#include <string>
#include <vector>

#include "tests/e2e/saved_file/saved_file_fixture.h"

namespace saved_file {
namespace {

constexpr char kOldBytes[] = "the old file\n";

bool IsPdf(const fs::path& path) { return test_support::Bytes(path).rfind("%PDF-", 0) == 0; }

TEST_F(SavedFile, ConvertAndSecureWriteThroughALinkToTheFileItNames) {
  Write("real.pdf", kOldBytes);
  fs::create_symlink("real.pdf", folder_ / "link.pdf");
  const RunResult converted = Vellumix("convert report.docx -o link.pdf");
  ASSERT_EQ(converted.status, 0) << converted.output;
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.pdf"));
  EXPECT_TRUE(IsPdf(folder_ / "real.pdf"));

  Write("open.txt", "tulip-7\n");
  const RunResult secured = Vellumix("secure link.pdf --open-password-file open.txt");
  ASSERT_EQ(secured.status, 0) << secured.output;
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.pdf"));
  EXPECT_EQ(RunShell("qpdf --requires-password " + Quoted((folder_ / "real.pdf").string())).status, 0);
}

TEST_F(SavedFile, AnOutputThatIsNoFileIsRefusedAndLeftAsItWas) {
  struct Case {
    std::string name;
    std::string refusal;
  };
  std::vector<Case> cases = {{"folder.pdf", "is a folder"}, {"pipe.pdf", "is a pipe, not a file"}};
  fs::create_directory(folder_ / "folder.pdf");
  ASSERT_EQ(::mkfifo((folder_ / "pipe.pdf").c_str(), 0644), 0);
  // A device node of its own (the null device's numbers), so that no system device is at stake.
  if (::mknod((folder_ / "device.pdf").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0)
    cases.push_back({"device.pdf", "is a device, not a file"});
  fs::create_symlink("pipe.pdf", folder_ / "link-to-pipe.pdf");
  cases.push_back({"link-to-pipe.pdf", "is a pipe, not a file"});
  Write("open.txt", "tulip-7\n");
  for (const Case& c : cases) {
    const fs::file_type before = fs::status(folder_ / c.name).type();
    for (const std::string& command : {"convert report.docx -o " + c.name, "secure " + c.name}) {
      const RunResult run = Vellumix(command + " --open-password-file open.txt");
      EXPECT_EQ(run.status, 1) << command;
      EXPECT_NE(run.output.find("vellumix: " + c.name + ": "), std::string::npos) << run.output;
      EXPECT_NE(run.output.find(c.refusal), std::string::npos) << run.output;
      EXPECT_EQ(fs::status(folder_ / c.name).type(), before) << command;
    }
  }
}

TEST_F(SavedFile, AMissingOutputFolderIsMade) {
  const RunResult run = Vellumix("convert report.docx -o out/deeper/report.pdf");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(IsPdf(folder_ / "out" / "deeper" / "report.pdf"));
}

// A write that fails half-way (here past a file-size limit) names the output and the system's
// cause, and the file that was there stays whole, on either route and on `secure`.
TEST_F(SavedFile, AFailedWriteNamesTheOutputAndTheCauseAndKeepsTheOldFile) {
  Write("old.pdf", kOldBytes);
  const std::string limited = "trap '' XFSZ; ulimit -f 8; ";
  for (const std::string route : {"engine", "print"}) {
    const RunResult run = RunShell("cd " + Quoted(folder_.string()) + " && " + limited +
                                   Quoted(test_support::BuildDir() + "/vellumix") +
                                   " convert report.docx -o old.pdf --route " + route);
    EXPECT_EQ(run.status, 1) << route;
    EXPECT_NE(run.output.find("vellumix: report.docx: cannot write "), std::string::npos)
        << route << run.output;
    EXPECT_NE(run.output.find(": File too large\n"), std::string::npos) << route << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(test_support::Bytes(folder_ / "old.pdf"), kOldBytes) << route;
  }
  EXPECT_NE(RunShell("cd " + Quoted(folder_.string()) + " && " +
                     Quoted(test_support::BuildDir() + "/vellumix") + " convert report.docx -o old.pdf; " +
                     limited + Quoted(test_support::BuildDir() + "/vellumix") +
                     " secure old.pdf --open-password-file " + Write("open.txt", "tulip-7\n").string())
                .output.find("the PDF could not be secured (cannot write old.pdf: File too large)"),
            std::string::npos);
}

/// A small file system of its own, where the machine lets the test mount one.
class FullDisk : public SavedFile {
 protected:
  void SetUp() override {
    SavedFile::SetUp();
    disk_ = folder_ / "disk";
    fs::create_directory(disk_);
    mounted_ = RunShell("mount -t tmpfs -o size=16k tmpfs " + Quoted(disk_.string())).status == 0;
    // Filled to the last block, which leaves room for a folder but not for a file's bytes.
    if (mounted_) RunShell("head -c 1M /dev/zero > " + Quoted((disk_ / "filler").string()));
  }
  void TearDown() override {
    if (mounted_) RunShell("umount " + Quoted(disk_.string()));
    SavedFile::TearDown();
  }

  fs::path disk_;
  bool mounted_ = false;
};

TEST_F(FullDisk, AFullDiskNamesTheOutputAndNoSpace) {
  if (!mounted_) GTEST_SKIP() << "no tmpfs can be mounted here";
  const RunResult run = Vellumix("convert report.docx -o disk/out/report.pdf");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "vellumix: report.docx: cannot write disk/out/report.pdf: No space left on device\n");
  EXPECT_FALSE(fs::exists(disk_ / "out" / "report.pdf"));
}

TEST_F(SavedFile, ASourceThatIsNoFileSaysSo) {
  fs::create_directory(folder_ / "folder.docx");
  const RunResult run = Vellumix("convert folder.docx -o out.pdf");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "vellumix: folder.docx: the document is not a file\n");
}

}  // namespace
}  // namespace saved_file
