// `vellumix secure` as a user runs it: the file before and after, password files and refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Builds a one-page PDF for each test, runs the command on it through a shell pipeline, and judges
// the result with qpdf and pdftotext or by comparing the file's bytes with an earlier copy.
// Passwords reach the command on standard input or in a file, not on its command line. The
// expected exit codes are 0 for success, 1 for a file that is refused and 2 for wrong usage.
constexpr char kText[] = "Board minutes";
constexpr char kOpenPassword[] = "tulip-7";
constexpr char kOwnerPassword[] = "gardener";

struct Outcome {
  int status = -1;
  std::string output;
};

// Falls back to the build root without checking that a program is there. With VLMX_BUILD_DIR unset
// the path is relative, so it depends on the directory the test starts in.
std::string VellumixBinary() {
  const char* build = std::getenv("VLMX_BUILD_DIR");
  const fs::path root = build ? build : ".";
  return fs::exists(root / "cli" / "vellumix") ? (root / "cli" / "vellumix").string()
                                               : (root / "vellumix").string();
}

// In a pipeline the appended redirection and the exit status both belong to the last command. The
// status stays -1 if the pipe cannot be opened or the shell does not exit normally.
Outcome RunShell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
  const int raw = pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

/// Runs vellumix with `arguments` and `input` on standard input.
Outcome Vellumix(const std::string& arguments, const std::string& input = "") {
  // printf adds no newline, so the command reads exactly `input`; an empty one is immediate end of
  // file. A single quote in `input` would end the shell quoting.
  return RunShell("printf '%s' '" + input + "' | '" + VellumixBinary() + "' " + arguments);
}

// A missing file gives an empty string, just as an empty file does.
std::string Bytes(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

class SecureCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vellumix-secure-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    pdf_ = folder_ / "minutes.pdf";
    const std::string content = std::string("BT /F1 18 Tf 72 720 Td (") + kText + ") Tj ET";
    std::ofstream(folder_ / "raw.pdf")
        << "%PDF-1.7\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
           "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
           "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
           "/Resources << /Font << /F1 5 0 R >> >> >> endobj\n4 0 obj << /Length "
        << content.size() << " >> stream\n"
        << content
        << "\nendstream endobj\n5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj\n"
           "trailer << /Root 1 0 R >>\n%%EOF\n";
    // The handwritten file has no cross-reference table, so qpdf rebuilds one while copying. It
    // reports such a repair with exit code 3, so a check for 0 would fail here.
    RunShell("qpdf '" + (folder_ / "raw.pdf").string() + "' '" + pdf_.string() + "'");
    // This file ends in a newline while the password on standard input does not. The owner
    // password check in the first test passes only if that newline is not taken as part of the
    // password.
    std::ofstream(folder_ / "owner.txt") << kOwnerPassword << "\n";
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

  fs::path folder_;
  fs::path pdf_;
};

TEST_F(SecureCommand, EncryptsInPlaceWithPasswordsFromStandardInputAndAFile) {
  const Outcome outcome =
      Vellumix("secure " + Quoted(pdf_) + " --open-password-file - --permissions-password-file " +
                   Quoted(folder_ / "owner.txt") + " --no-copying --no-changes",
               kOpenPassword);
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output.find(kOpenPassword), std::string::npos);

  const std::string report =
      RunShell("qpdf --show-encryption --password=" + std::string(kOpenPassword) + " " + Quoted(pdf_)).output;
  EXPECT_NE(report.find("extract for any purpose: not allowed"), std::string::npos) << report;
  EXPECT_NE(report.find("modify other: not allowed"), std::string::npos) << report;
  // Securing a file names a revision but never a cipher, so it is revision 4 with AES-128, where a
  // conversion at the same compatibility asks for AES-256.
  EXPECT_NE(report.find("R = 4"), std::string::npos) << report;
  EXPECT_NE(report.find("stream encryption method: AESv2"), std::string::npos) << report;
  // Opening with the second password shows that the two were not swapped: qpdf names the role of
  // the password it was given.
  EXPECT_NE(RunShell("qpdf --show-encryption --password=" + std::string(kOwnerPassword) + " " + Quoted(pdf_))
                .output.find("Supplied password is owner password"),
            std::string::npos);
  // This positive check gives the next one its meaning: pdftotext can find the text with the
  // password, so its absence without one comes from the encryption.
  EXPECT_NE(
      RunShell("pdftotext -upw " + std::string(kOpenPassword) + " " + Quoted(pdf_) + " -").output.find(kText),
      std::string::npos);
  EXPECT_EQ(RunShell("pdftotext " + Quoted(pdf_) + " -").output.find(kText), std::string::npos);
}

TEST_F(SecureCommand, RefusesEncryptedAndDamagedFilesAndLeavesThemWhole) {
  ASSERT_EQ(Vellumix("secure " + Quoted(pdf_) + " --open-password-file -", kOpenPassword).status, 0);
  // Taken after the first run, so the comparison below covers the encrypted file, not the
  // original.
  const std::string encrypted = Bytes(pdf_);
  const Outcome again = Vellumix("secure " + Quoted(pdf_) + " --open-password-file -", "other");
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.output.find("already encrypted"), std::string::npos) << again.output;
  EXPECT_EQ(Bytes(pdf_), encrypted);

  const fs::path damaged = folder_ / "damaged.pdf";
  std::ofstream(damaged) << "%PDF-1.4 and then nothing";
  const Outcome refused = Vellumix("secure " + Quoted(damaged) + " --open-password-file -", kOpenPassword);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.output.find("damaged or not a PDF"), std::string::npos) << refused.output;
  EXPECT_EQ(Bytes(damaged), "%PDF-1.4 and then nothing");
}

TEST_F(SecureCommand, WrongUseExitsWithTwoAndTouchesNothing) {
  const std::string before = Bytes(pdf_);
  const std::string file = Quoted(pdf_);
  // In order: no password at all, standard input claimed twice, a restriction without a
  // permissions password, an empty password, one of 36 characters where revision 4 uses only 32
  // bytes, a missing password file, and a PDF/A claim combined with encryption.
  const struct {
    std::string arguments;
    std::string input;
  } cases[] = {
      {"secure " + file, ""},
      {"secure " + file + " --open-password-file - --permissions-password-file -", "zq-unique-9"},
      {"secure " + file + " --no-copying", ""},
      {"secure " + file + " --open-password-file -", ""},
      {"secure " + file + " --open-password-file -", "abcdefghijklmnopqrstuvwxyz0123456789"},
      {"secure " + file + " --open-password-file " + Quoted(folder_ / "missing.txt"), ""},
      {"convert " + Quoted(folder_ / "a.docx") + " --pdfa 1b --open-password-file -", kOpenPassword},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Vellumix(c.arguments, c.input);
    EXPECT_EQ(outcome.status, 2) << c.arguments << "\n" << outcome.output;
    // Searching for an empty string succeeds at position 0, so cases without input would fail the
    // check that the password is not echoed.
    if (!c.input.empty()) {
      EXPECT_EQ(outcome.output.find(c.input), std::string::npos) << c.arguments;
    }
  }
  // One comparison after the loop covers every case; a failure does not say which one changed the
  // file.
  EXPECT_EQ(Bytes(pdf_), before);
}

}  // namespace
