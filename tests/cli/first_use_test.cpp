// What a new user meets first: the version, a mistyped command, "-" for a file, the help of each
// command and a password typed at a terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/run_vellumix.h"

namespace {

namespace fs = std::filesystem;
using cli_test::Outcome;
using cli_test::RunCaptured;
using cli_test::RunVellumix;
using cli_test::RunVellumixPrinting;
using cli_test::VellumixBinary;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test gets a folder with a report.docx that holds plain text. Tests reach it in two ways:
// RunHere starts inside the folder, so report.docx can be named without a path, while source is
// the full path for commands started elsewhere.
class FirstUse : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vellumix-first-use-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    source = (folder / "report.docx").string();
    std::ofstream(source) << "not really a document";
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs vellumix inside the test's folder, so that a file it should not make would land there.
  Outcome RunHere(const std::string& arguments) {
    // The binary's path is made absolute before the shell changes folder, since a relative one
    // would no longer lead to it. Both output streams are captured together, and the empty
    // standard input keeps a command that reads it from waiting for the test's own input.
    return RunCaptured("cd '" + folder.string() + "' && '" + fs::absolute(VellumixBinary()).string() + "' " +
                       arguments + " 2>&1 </dev/null");
  }

  fs::path folder;
  std::string source;
};

TEST_F(FirstUse, VersionAndAMistypedCommand) {
  const Outcome version = RunVellumixPrinting("--version");
  EXPECT_EQ(version.status, 0) << version.errors;
  // "vellumix " is nine characters long, so index 9 is the first character of the version. The
  // prefix is checked first, which ensures that the index is within the string.
  EXPECT_TRUE(version.errors.starts_with("vellumix ") && std::isdigit(version.errors[9])) << version.errors;
  struct Case {
    std::string arguments;
    std::string message;
  };
  // The slips cover a missing letter, swapped letters and a cut-off ending. For "paint" the line
  // break straight after the message shows that no suggestion follows when nothing is close. A
  // document name in place of a command is answered with the full command to type.
  const Case cases[] = {
      {"conver report.docx", "conver is not a command; did you mean convert?"},
      {"mrege", "did you mean merge?"},
      {"secur x.pdf", "did you mean secure?"},
      {"insert-3", "did you mean insert-3d?"},
      {"paint", "paint is not a command\n"},
      {"report.docx", "report.docx is not a command; did you mean vellumix convert report.docx?"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunVellumix(c.arguments);
    EXPECT_EQ(outcome.status, 2) << c.arguments;
    EXPECT_TRUE(Holds(outcome.errors, c.message)) << c.arguments << ": " << outcome.errors;
  }
}

TEST_F(FirstUse, ADashForAFileIsRefusedAndNoFileNamedDashIsMade) {
  // An absolute path to a real password file, so that the "secure" case is refused for its "-" and
  // not for a missing password.
  const std::string pw = (folder / "pw.txt").string();
  std::ofstream(pw) << "secret\n";
  struct Case {
    std::string arguments;
    std::string message;
  };
  // Input arguments are named by their placeholder, such as MAIN.docx, and options by their long
  // name: "-o -" and "--output=-" are both reported as "--output -". The refusal for inputs
  // mentions the password because that is the one thing standard input may supply.
  const Case cases[] = {
      {"convert -", "convert: DOC.docx is -: nothing but a password is read from standard input"},
      {"convert report.docx -o -", "convert: --output -: nothing is written to standard output"},
      {"convert report.docx --output=- --route print",
       "convert: --output -: nothing is written to standard output"},
      {"merge - --data p.csv --out-dir out", "merge: MAIN.docx is -"},
      {"merge report.docx --data - --out-dir out", "merge: --data -: nothing but a password"},
      {"merge report.docx --data p.csv --out-dir -",
       "merge: --out-dir -: nothing is written to standard output"},
      {"insert-3d report.docx - -o new.docx", "insert-3d: MODEL is -"},
      {"insert-media report.docx clip.mp4 -o -", "insert-media: --output -"},
      {"secure - --open-password-file '" + pw + "'", "secure: FILE.pdf is -"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunHere(c.arguments);
    EXPECT_EQ(outcome.status, 2) << c.arguments << ": " << outcome.errors;
    EXPECT_TRUE(Holds(outcome.errors, "vellumix: " + c.message)) << c.arguments << ": " << outcome.errors;
    // RunHere works in this folder, so a "-" taken for an ordinary file name would appear here.
    EXPECT_FALSE(fs::exists(folder / "-")) << c.arguments;
  }
  // A password may come from standard input: the work goes on and stops at the fake document.
  const Outcome password = RunHere("convert report.docx --open-password-file -");
  // RunHere supplies an empty standard input, so no password can be read and the command ends with
  // 2 for that reason. The message is about the reading and not about the "-", which tells this
  // apart from the refusals above.
  EXPECT_EQ(password.status, 2) << password.errors;
  EXPECT_TRUE(Holds(password.errors, "--open-password-file: cannot read standard input")) << password.errors;
}

TEST_F(FirstUse, EachCommandsHelpShowsItsOwnOptionsAndExamples) {
  struct Case {
    std::string command;
    std::string option;
  };
  const Case cases[] = {{"convert", "--pdfua"},
                        {"secure", "--no-copying"},
                        {"merge", "--out-dir"},
                        {"insert-media", "--poster"},
                        {"insert-3d", "MODEL"}};
  for (const Case& c : cases) {
    const Outcome help = RunVellumixPrinting(c.command + " --help");
    EXPECT_EQ(help.status, 0) << c.command;
    EXPECT_TRUE(Holds(help.errors, c.option)) << c.command << ": " << help.errors;
    // The command's own example must be the first one under the heading, since the text is matched
    // across the line break.
    EXPECT_TRUE(Holds(help.errors, "Examples:\n  vellumix " + c.command + " "))
        << c.command << ": " << help.errors;
    for (const Case& other : cases) {
      // The help of insert-3d may also show a convert example. The exception holds in that
      // direction alone: the help of convert must not show insert-3d.
      if (other.command == c.command || (c.command == "insert-3d" && other.command == "convert")) continue;
      // The two spaces in front and the one behind match an example line, so another command may
      // still be mentioned in running text.
      EXPECT_FALSE(Holds(help.errors, "  vellumix " + other.command + " "))
          << c.command << " shows " << other.command;
    }
    EXPECT_FALSE(Holds(help.errors, "{false}")) << c.command << ": " << help.errors;
  }
  const Outcome all = RunVellumixPrinting("--help");
  // The general help must hold an example line for each command in the table, so a command added
  // there needs one as well.
  for (const Case& c : cases) EXPECT_TRUE(Holds(all.errors, "  vellumix " + c.command + " ")) << all.errors;
}

// Under a pseudo-terminal the command asks for the password and the terminal does not show it.
TEST_F(FirstUse, APasswordFromATerminalIsAskedForAndNotEchoed) {
  // Without script there is no pseudo-terminal to type into, so the test is skipped rather than
  // failed.
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script (util-linux) is missing";
  const std::string command = "convert '" + source + "' --open-password-file -";
  // The typing comes a moment later, as a user's would, so that it meets the prompt's settings.
  const Outcome typed =
      RunCaptured("(sleep 1; printf 'hunter2\\n') | script -qec \"'" +
                  fs::absolute(VellumixBinary()).string() + "' " + command + "\" /dev/null");
  EXPECT_TRUE(Holds(typed.errors, "Password (--open-password-file): ")) << typed.errors;
  // The terminal would echo typed text by itself, so its absence shows that echo was off when the
  // typing arrived.
  EXPECT_FALSE(Holds(typed.errors, "hunter2")) << typed.errors;
  // Either message shows that the password was taken and the command went on to the document,
  // where the plain-text source stops it.
  EXPECT_TRUE(Holds(typed.errors, "no such document") || Holds(typed.errors, "cannot open the document"))
      << typed.errors;
  // From a pipe there is no one to ask: no prompt.
  const Outcome piped = RunCaptured("printf 'hunter2\\n' | '" + VellumixBinary() + "' " + command + " 2>&1");
  // The search heeds case, so the option name with its small "password" in an error message does
  // not count as a prompt.
  EXPECT_FALSE(Holds(piped.errors, "Password")) << piped.errors;
}

}  // namespace
