// Securing an existing PDF in place through the export, as the first call of a process.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "module/include/host_library_loader.h"
#include "module/include/last_error.h"
#include "module/workflow/secure_doc.h"
#include "module/workflow/security_settings.h"
#include "platform/win/paths.h"
#include "tests/module/security/security_fixture.h"

namespace security_test {
namespace {

using namespace vlmx;
namespace id = vlmx::security_setting;

// Reads in binary mode, so that two results can be compared byte by byte. A file that is missing
// or empty gives an empty string.
std::string Bytes(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

class SecureDocTest : public SecurityTest {
 protected:
  void Secure(const std::filesystem::path& file) {
    // The path is kept in a local, so the pointer passed on stays valid for the whole call. The
    // export's outcome is judged from the file and from g_nLastError.
    const std::u16string path = win::FromNativePath(file.string());
    VellumixSecureDoc(path.c_str(), settings_.Get());
  }
};

TEST_F(SecureDocTest, StartsTheLibraryAndEncryptsForbiddenCopyingWithoutPasswords) {
  // Holds because SetUp loads the module without starting the library, and WriteSamplePdf works
  // through qpdf alone. Opening a document through the fixture before this point would defeat the
  // test.
  ASSERT_FALSE(IsHostLibraryStarted());
  Set(id::AllowCopying, false);
  const auto file = WriteSamplePdf("copy.pdf");
  Secure(file);
  const std::string report = Encryption(file);
  EXPECT_NE(report.find("extract for any purpose: not allowed"), std::string::npos) << report;
  // Without a password the default settings lead to revision 4, while the same defaults with an
  // open password give revision 6 in password_security_test.cpp.
  EXPECT_NE(report.find("R = 4"), std::string::npos) << report;
  EXPECT_NE(Text(file).find(kSampleText), std::string::npos);
}

TEST_F(SecureDocTest, AllAllowedSavesAgainUnencrypted) {
  const auto file = WriteSamplePdf("open.pdf");
  const std::string before = Bytes(file);
  Secure(file);
  // The bytes must differ even though nothing gets encrypted, which proves that the file was
  // really saved again.
  EXPECT_NE(Bytes(file), before);
  EXPECT_NE(Encryption(file).find("File is not encrypted"), std::string::npos);
  EXPECT_NE(Text(file).find(kSampleText), std::string::npos);
}

TEST_F(SecureDocTest, PasswordAndLinearisedSave) {
  Set(id::OpenPasswordOn, true);
  SetText(id::OpenPassword, u"pass");
  Set(id::SaveLinearized, true);
  const auto file = WriteSamplePdf("linear.pdf");
  Secure(file);
  // The file has an open password, so qpdf needs it too before it can check the linearisation.
  EXPECT_NE(RunCommand("qpdf --password=pass --check-linearization '" + file.string() + "'")
                .find("no linearization errors"),
            std::string::npos);
  EXPECT_NE(Text(file, "pass").find(kSampleText), std::string::npos);
  EXPECT_EQ(Text(file).find(kSampleText), std::string::npos);
}

TEST_F(SecureDocTest, LeavesAFileItCannotOpenOrSecureAsItWas) {
  const auto damaged = folder_ / "damaged.pdf";
  std::ofstream(damaged, std::ios::binary) << "not a PDF at all";
  Set(id::OpenPasswordOn, true);
  SetText(id::OpenPassword, u"pass");
  Secure(damaged);
  EXPECT_EQ(Bytes(damaged), "not a PDF at all");

  // The password switch is still on from above. This character cannot be held in the code page, so
  // now the file opens but securing it fails, and the original must survive that as well.
  SetText(id::OpenPassword, u"\u5BC6");
  const auto file = WriteSamplePdf("kept.pdf");
  const std::string before = Bytes(file);
  Secure(file);
  EXPECT_EQ(Bytes(file), before);
}

TEST_F(SecureDocTest, AMissingSettingsObjectIsAFailureNotAnException) {
  const auto file = WriteSamplePdf("none.pdf");
  // Starts from Success so that the Failure below is known to come from the export, which has no
  // other way to report it here than this global.
  g_nLastError = last_error::Success;
  EXPECT_NO_THROW(VellumixSecureDoc(win::FromNativePath(file.string()).c_str(), nullptr));
  EXPECT_EQ(g_nLastError, last_error::Failure);
}

}  // namespace
}  // namespace security_test
