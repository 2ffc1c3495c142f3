// The command line as a user runs it: argument handling, refusals and exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/run_vellumix.h"

namespace {

namespace fs = std::filesystem;
using cli_test::Outcome;
using cli_test::RunVellumix;
using cli_test::VellumixBinary;

// Each test gets a fresh folder with a report.docx that holds plain text rather than a Word
// package. The command line can therefore get through its checks of arguments and paths, but a
// conversion fails at the document. That is what the exit statuses here rest on: 2 means the
// arguments were refused, 1 means they were accepted and the files stopped the work. A test that
// needs a successful conversion cannot use this fixture's source.
class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vellumix-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    source = (folder / "report.docx").string();
    // The unnamed stream is closed at the end of the statement, so the text is on disk before a
    // command reads it.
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
  // In order: no command, no document, an unknown PDF/A level, a range that runs backwards, a page
  // that is no number, and an unknown option. The document a.docx is not created here; a missing
  // one alone gives status 1, so the 2 shows that the arguments are judged first.
  for (const std::string arguments : {"", "convert", "convert a.docx --pdfa 4z", "convert a.docx --pages 3-2",
                                      "convert a.docx --pages x", "convert a.docx --bogus"}) {
    EXPECT_EQ(RunVellumix(arguments).status, 2) << arguments;
  }
}

TEST_F(CommandLine, HelpShowsExamples) {
  // Standard error is not redirected into the pipe, so the examples must arrive on standard output
  // to be found below.
  const std::string command = "'" + VellumixBinary() + "' convert --help";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string help;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) help += buffer;
  // pclose returns the raw wait status, which is 0 when the command exited with 0 and was not
  // ended by a signal.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_NE(help.find("vellumix convert report.docx -o out/report.pdf --pdfua"), std::string::npos);
  EXPECT_NE(help.find("--attach-source"), std::string::npos);
}

TEST_F(CommandLine, VideoSettingsAskTheAddinForItsVideoPageForThisWord) {
  // Both streams go into the pipe, so the test does not depend on which of them carries the
  // message.
  const std::string command = "'" + VellumixBinary() + "' video-settings 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string said;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) said += buffer;
  EXPECT_EQ(pclose(pipe), 0) << said;
  EXPECT_NE(said.find("video settings (page 4, for Word w16.0)"), std::string::npos) << said;
}

TEST_F(CommandLine, OutputsThatCannotBeWrittenAreRefusedBeforeTheWork) {
  const fs::path locked = folder / "locked";
  fs::create_directories(locked);
  // Read and execute without write: the folder can be entered and listed, so creating the file in
  // it is what fails.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string output;
    std::string cause;
  };
  // The first two cases name the source itself, the second through a "." step, so comparing the
  // two paths as plain text would miss it. In the third, report.docx is a file used as a parent
  // folder, which the system reports as "Not a directory".
  std::vector<Case> cases = {
      Case{source, "would replace the document itself"},
      Case{(folder / "." / "report.docx").string(), "would replace the document itself"},
      // A missing folder is made; one under a file cannot be.
      Case{(folder / "report.docx" / "a.pdf").string(), "cannot be made: Not a directory"}};
  // Root may write into a read-only folder, so the refusal holds only for other users.
  if (::geteuid() != 0) cases.push_back(Case{(locked / "a.pdf").string(), "is not writable"});
  for (const Case& c : cases) {
    const Outcome outcome = RunVellumix("convert '" + source + "' -o '" + c.output + "'");
    EXPECT_EQ(outcome.status, 1) << c.output;
    EXPECT_NE(outcome.errors.find(c.cause), std::string::npos) << outcome.errors;
    // Exactly one line break means one line of complaint, with no second message from a later
    // stage.
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
  }
}

TEST_F(CommandLine, MissingSourceIsOneLineNamingTheFile) {
  const Outcome outcome = RunVellumix("convert '" + (folder / "none.docx").string() + "'");
  EXPECT_EQ(outcome.status, 1);
  // The whole text is compared, so an extra line or a changed prefix fails the test too.
  EXPECT_EQ(outcome.errors, "vellumix: " + (folder / "none.docx").string() + ": no such document\n");
}

TEST_F(CommandLine, NoWordMeansNothingIsConvertedAndTheSourceIsUntouched) {
  const auto before = fs::last_write_time(source);
  // Both options are valid, so the status is 1 for the failed conversion and not 2 for wrong
  // usage.
  const Outcome outcome = RunVellumix("convert '" + source + "' --pdfua --pages 1-2");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
  EXPECT_NE(outcome.errors.find(source), std::string::npos);
  // Without -o the PDF would lie beside the source under its name, so this is where a partial
  // result would be left.
  EXPECT_FALSE(fs::exists(folder / "report.pdf"));
  EXPECT_EQ(fs::last_write_time(source), before);
}

// The module converts whatever it is asked for; the command line stops what a standard forbids.
TEST_F(CommandLine, CombinationsAStandardForbidsAreWrongUsage) {
  // One file serves as both the open and the permissions password; the refusals concern the
  // combination of options, not what the file holds.
  const fs::path password = folder / "password.txt";
  std::ofstream(password) << "secret\n";
  const std::string pw = " --open-password-file '" + password.string() + "'";
  const std::string owner = " --permissions-password-file '" + password.string() + "'";
  struct Case {
    std::string options;
    std::string cause;
  };
  // Each row breaks one rule. The rows with "a" levels need tags, and parts 1 and 2 of PDF/A are
  // refused the attached source, while 3b with the source and 2b without tags are accepted further
  // down.
  const Case cases[] = {
      {"--pdfa 2b" + pw, "PDF/A forbids encryption"},
      {"--pdfa 1b --no-copying" + owner, "PDF/A forbids encryption"},
      {"--pdfa 1b --attach-source", "PDF/A-1b may not embed the Word document"},
      {"--pdfa 2a --attach-source", "PDF/A-2a may not embed the Word document"},
      {"--pdfa 2a --no-tags", "PDF/A-2a needs a tagged PDF"},
      {"--pdfua --no-tags", "PDF/UA needs a tagged PDF"},
      {"--pdfua --no-accessibility" + owner, "PDF/UA forbids keeping the text from assistive technology"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunVellumix("convert '" + source + "' " + c.options);
    EXPECT_EQ(outcome.status, 2) << c.options;
    EXPECT_NE(outcome.errors.find(c.cause), std::string::npos) << c.options << ": " << outcome.errors;
    EXPECT_FALSE(fs::exists(folder / "report.pdf")) << c.options;
  }
  // Allowed together: the work starts, and stops only at the fake document.
  for (const std::string& options :
       {std::string("--pdfa 3b --attach-source"), std::string("--pdfa 2b --no-tags"), "--pdfua" + pw}) {
    // Status 1 rather than 2 shows that the combination passed the argument check and the run
    // ended later, at the plain-text source.
    EXPECT_EQ(RunVellumix("convert '" + source + "' " + options).status, 1) << options;
  }
}

// A document Word cannot open is told in plain words: no member name, no result code.
TEST_F(CommandLine, ADocumentWordCannotOpenIsToldInPlainWords) {
  const fs::path odt = folder / "minutes.odt";
  // Builds a small zip whose mimetype entry declares OpenDocument text; the file name is handed to
  // Python as its first argument.
  const std::string makeOdt =
      "python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
      "z.writestr('mimetype','application/vnd.oasis.opendocument.text'); "
      "z.writestr('content.xml','<office:document-content/>')\" '" +
      odt.string() + "'";
  ASSERT_EQ(std::system(makeOdt.c_str()), 0);
  // The same bytes under a .docx name must give the same answer, so the kind has to be told from
  // the content and not from the extension.
  fs::copy_file(odt, folder / "renamed.docx");
  struct Case {
    fs::path document;
    std::string cause;
  };
  const Case cases[] = {
      {odt, "Word cannot open the document: this is an OpenDocument file, not a Word document\n"},
      {folder / "renamed.docx",
       "Word cannot open the document: this is an OpenDocument file, not a Word document\n"},
      {source, "Word cannot open the document: the file is not a .docx package\n"},
  };
  for (const Case& c : cases) {
    for (const std::string route : {"", " --route print"}) {
      const Outcome outcome = RunVellumix("convert '" + c.document.string() + "'" + route);
      EXPECT_EQ(outcome.status, 1) << c.document;
      // Comparing the whole output is what keeps member names and result codes out: anything added
      // to the sentence fails, on the default route and on the print route alike.
      EXPECT_EQ(outcome.errors, "vellumix: " + c.document.string() + ": " + c.cause) << route;
    }
  }
}

}  // namespace
