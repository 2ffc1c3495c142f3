// The command line's --share option as a user meets it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "standins/document/builder/docx_builder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built command line through a shell and checks what a user would see: the exit status,
// the printed text and, after a full conversion, the message files in vellumix-outbox. Tests that
// need files work in a temporary folder named after the process id and delete it before their
// expectations, so a failed check leaves no files behind.
struct CommandRun {
  int status = -1;
  std::string output;
};

CommandRun RunWithShare(const std::string& arguments) {
  const char* build = std::getenv("VLMX_BUILD_DIR");
  const fs::path root = build ? build : ".";
  const fs::path binary =
      fs::exists(root / "cli" / "vellumix") ? root / "cli" / "vellumix" : root / "vellumix";
  // Callers quote the paths inside `arguments` themselves. Both output streams go into the pipe,
  // and with the empty stdin a prompt would meet end of file instead of hanging the test.
  const std::string command = "'" + binary.string() + "' " + arguments + " 2>&1 </dev/null";
  CommandRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

TEST(ShareOption, HelpSaysWhereTheShareGoesAndThatNothingLeaves) {
  const CommandRun help = RunWithShare("convert --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--share"), std::string::npos);
  EXPECT_NE(help.output.find("nothing is uploaded, no mail is sent"), std::string::npos);
  EXPECT_NE(help.output.find("vellumix convert report.docx --share"), std::string::npos);
}

TEST(ShareOption, APdfaLevelIsRefusedAsWrongUsage) {
  const fs::path folder = fs::temp_directory_path() / ("vellumix-share-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // a.docx is never written, so the expected status 2 depends on the options alone, not on a
  // readable source.
  const CommandRun run = RunWithShare("convert '" + (folder / "a.docx").string() + "' --share --pdfa 2a");
  fs::remove_all(folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("drop --pdfa"), std::string::npos) << run.output;
}

// The table styling saves the document under another name on its way; the mail still names the PDF.
TEST(ShareOption, TheMailNamesThePdfItShares) {
  namespace build = standins::document::build;
  const fs::path folder = fs::temp_directory_path() / ("vellumix-share-name-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path source = folder / "report.docx";
  // The temporary stream closes at the end of this statement, so the document is complete on disk
  // before the command reads it.
  std::ofstream(source, std::ios::binary)
      << build::DocxBuilder().Paragraph("Figures").Table({{"Stretch", "Plants"}, {"Upper", "812"}}).Bytes();
  const CommandRun run = RunWithShare("convert '" + source.string() + "' -o '" +
                                      (folder / "Quarter.pdf").string() + "' --share");
  std::string subjects;
  for (const fs::directory_entry& message : fs::directory_iterator(folder / "vellumix-outbox")) {
    std::ifstream file(message.path());
    for (std::string line; std::getline(file, line);)
      if (line.starts_with("Subject: ")) subjects += line + "\n";
  }
  fs::remove_all(folder);
  EXPECT_EQ(run.status, 0) << run.output;
  // getline drops only the newline, so the mail's carriage return stays. Subjects of all messages
  // are joined, so a second mail would fail here too.
  EXPECT_EQ(subjects, "Subject: Shared file: Quarter.pdf\r\n") << run.output;
}

}  // namespace
