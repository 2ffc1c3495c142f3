// Every cipher with an open password, a permissions password or both, on `convert` and on
// `secure`: a file with an open password opens with it alone, and shows the permissions asked.
#include <string>
#include <vector>

#include "tests/e2e/saved_file/saved_file_fixture.h"

namespace saved_file {
namespace {

constexpr char kOpenPassword[] = "tulip-7";
// Differs from the open password, so that the owner check at the end of the test cannot succeed on
// the open one.
constexpr char kPermissionsPassword[] = "gardener";

enum class Passwords { kOpenOnly, kPermissionsOnly, kBoth };

struct SecurityCase {
  std::string command;  // "convert" or "secure"
  std::string scheme;
  std::string revision;  // as qpdf --show-encryption prints it
  Passwords passwords;
};

// The case's part of the test name. The switch has no default, and kBoth leaves it for the return
// below, so every path yields a name.
std::string NameOf(Passwords passwords) {
  switch (passwords) {
    case Passwords::kOpenOnly:
      return "open";
    case Passwords::kPermissionsOnly:
      return "permissions";
    case Passwords::kBoth:
      break;
  }
  return "both";
}

bool HasOpenPassword(const SecurityCase& c) { return c.passwords != Passwords::kPermissionsOnly; }
bool HasPermissionsPassword(const SecurityCase& c) { return c.passwords != Passwords::kOpenOnly; }

// The cross product of command, cipher and password choice, less the skipped pair: 4 ciphers x 3
// choices for convert and 3 x 3 for secure give 21 cases.
std::vector<SecurityCase> AllCases() {
  const std::vector<std::pair<std::string, std::string>> schemes = {
      {"rc4-40", "R = 2"}, {"rc4-128", "R = 3"}, {"aes-128", "R = 4"}, {"aes-256", "R = 6"}};
  std::vector<SecurityCase> cases;
  // Held as a std::string, so that the == below compares text; a const char* would compare
  // addresses.
  for (const std::string command : {"convert", "secure"}) {
    for (const auto& [scheme, revision] : schemes) {
      // Securing an existing file reaches AES-128 at most.
      if (command == "secure" && scheme == "aes-256") continue;
      for (Passwords passwords : {Passwords::kOpenOnly, Passwords::kPermissionsOnly, Passwords::kBoth})
        cases.push_back({command, scheme, revision, passwords});
    }
  }
  return cases;
}

class PasswordSecurity : public SavedFile, public ::testing::WithParamInterface<SecurityCase> {
 protected:
  /// The security options of the case; a permissions password comes with a permission withheld.
  std::string SecurityOptions(const SecurityCase& c) const {
    // Each option starts with a space, because the result is appended straight after a file name.
    // The password files are written on the way, so they exist before the command runs.
    std::string options = " --encryption " + c.scheme;
    if (HasOpenPassword(c)) options += " --open-password-file " + Write("open.txt", kOpenPassword).string();
    if (HasPermissionsPassword(c)) {
      options += " --permissions-password-file " + Write("owner.txt", kPermissionsPassword).string();
      // The withheld permission is what the test later reads back as "not allowed".
      options += " --no-accessibility";
    }
    return options;
  }

  /// The secured file that the case's command writes.
  fs::path Secured(const SecurityCase& c) const {
    const fs::path pdf = folder_ / "secured.pdf";
    // `secure` works in place on an existing PDF, so an unprotected one is converted first under
    // the same name. The checks are EXPECT, since the fatal ASSERT forms need a function that
    // returns void.
    if (c.command == "secure") {
      const RunResult plain = Vellumix("convert report.docx -o " + pdf.string());
      EXPECT_EQ(plain.status, 0) << plain.output;
      const RunResult run = Vellumix("secure " + pdf.string() + SecurityOptions(c));
      EXPECT_EQ(run.status, 0) << run.output;
    } else {
      const RunResult run = Vellumix("convert report.docx -o " + pdf.string() + SecurityOptions(c));
      EXPECT_EQ(run.status, 0) << run.output;
    }
    return pdf;
  }
};

// An empty password leaves out -upw altogether. The final "-" sends the text to standard output,
// where RunShell collects it; a PDF that does not open yields output without the body text.
std::string TextOf(const fs::path& pdf, const std::string& password) {
  const std::string given = password.empty() ? "" : " -upw " + Quoted(password);
  return RunShell("pdftotext" + given + " " + Quoted(pdf.string()) + " -").output;
}

TEST_P(PasswordSecurity, OpensOnlyWithTheOpenPasswordAndShowsThePermissionsAsked) {
  const SecurityCase c = GetParam();
  const fs::path pdf = Secured(c);
  const std::string file = Quoted(pdf.string());
  // 0: a password is needed; 3: encrypted, but it opens without one.
  EXPECT_EQ(RunShell("qpdf --requires-password " + file).status, HasOpenPassword(c) ? 0 : 3);
  // Stays empty for a permissions password alone, since such a file must open for anyone.
  const std::string password = HasOpenPassword(c) ? kOpenPassword : "";
  EXPECT_NE(TextOf(pdf, password).find(kBodyText), std::string::npos);
  if (HasOpenPassword(c)) {
    // The counterpart of the check above: without the password the body text must not come out.
    EXPECT_EQ(TextOf(pdf, "").find(kBodyText), std::string::npos);
  }

  const RunResult shown = RunShell("qpdf --show-encryption --password=" + password + " " + file);
  EXPECT_NE(shown.output.find(c.revision), std::string::npos) << shown.output;
  const std::string accessibility = HasPermissionsPassword(c) ? "not allowed" : "allowed";
  EXPECT_NE(shown.output.find("extract for accessibility: " + accessibility + "\n"), std::string::npos)
      << shown.output;
  if (HasPermissionsPassword(c)) {
    // Shows that the permissions password took the owner's role, and not merely that some password
    // opens the file.
    const RunResult owner =
        RunShell("qpdf --show-encryption --password=" + std::string(kPermissionsPassword) + " " + file);
    EXPECT_NE(owner.output.find("Supplied password is owner password"), std::string::npos) << owner.output;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, PasswordSecurity, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<SecurityCase>& info) {
                           std::string name = info.param.command + "_" + info.param.scheme + "_" +
                                              NameOf(info.param.passwords);
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, and each must be unique: "convert_rc4-40_open"
                           // becomes "convert_rc4_40_open".
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace saved_file
