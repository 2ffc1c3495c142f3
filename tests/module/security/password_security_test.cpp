// Password security of the output PDF: the permission word, the record the library encrypts
// with, and what qpdf and poppler read from the saved file.
#include <gtest/gtest.h>

#include "module/include/conversion_context.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/workflow/password_security.h"
#include "module/workflow/permission_word.h"
#include "module/workflow/security_settings.h"
#include "platform/pdf/security_record.h"
#include "tests/module/security/security_fixture.h"

namespace security_test {
namespace {

using namespace vlmx;
namespace id = vlmx::security_setting;
namespace bit = pdf::permission;

struct PermissionCase {
  const char* name;
  // In bytes: 5 is a 40-bit key and 16 a 128-bit key.
  int32_t keyLength;
  bool allowPrinting;
  bool allowHighQualityPrinting;
  bool allowCopying;
  bool allowAccessibility;
  // The bits expected to be missing from bit::All; 0 means that the full word must come back.
  uint32_t cleared;
};

TEST(PermissionWord, ClearsWhatTheSettingsForbidByKeyLength) {
  const PermissionCase cases[] = {
      {"everything allowed", 16, true, true, true, true, 0},
      {"40-bit: low-quality printing forbids printing", 5, true, false, true, true, bit::Print},
      {"128-bit: low-quality printing keeps printing", 16, true, false, true, true, bit::HighQualityPrint},
      {"128-bit: no printing clears both", 16, false, true, true, true, bit::Print | bit::HighQualityPrint},
      {"40-bit: no accessibility forbids copying too", 5, true, true, true, false,
       bit::Copy | bit::Accessibility},
      {"128-bit: copying apart from accessibility", 16, true, true, false, true, bit::Copy},
  };
  for (const PermissionCase& c : cases) {
    // Settings that a case does not name keep their defaults. The first case expects bit::All, so
    // those defaults must forbid nothing.
    SecuritySettings settings;
    settings.keyLength = c.keyLength;
    settings.allowPrinting = c.allowPrinting;
    settings.allowHighQualityPrinting = c.allowHighQualityPrinting;
    settings.allowCopying = c.allowCopying;
    settings.allowAccessibility = c.allowAccessibility;
    // The whole word is compared, so a bit cleared by mistake fails as well. With 16 bytes and no
    // printing, for example, the result must be bit::All without Print and HighQualityPrint, even
    // though high-quality printing is still switched on.
    EXPECT_EQ(PermissionWord(settings), bit::All & ~c.cleared) << c.name;
  }
}

TEST(PermissionWord, FortyBitKeysKeepTheLaterBits) {
  SecuritySettings settings;
  settings.keyLength = 5;
  settings.allowFormFilling = settings.allowAssembly = settings.allowChanges = settings.allowAnnotations =
      false;
  // Four settings are switched off but just two bits go: with a 5-byte key, form filling and
  // assembly have no effect on the word.
  EXPECT_EQ(PermissionWord(settings), bit::All & ~(bit::Modify | bit::Annotate));
}

class PasswordSecurityTest : public SecurityTest {
 protected:
  /// Secures the sample PDF with the current settings and saves it; the result of the step.
  com::HRESULT SecureSample(const std::filesystem::path& target) {
    // Each call writes plain.pdf anew, so a test that secures several times always starts from an
    // unencrypted document.
    const pdf::Document document = Open(WriteSamplePdf("plain.pdf"));
    const com::HRESULT result = ApplyPasswordSecurity(document, settings_);
    // Saves even when securing failed, since this call also closes the document; the caller learns
    // of the failure from the returned result.
    SaveAndClose(document, target);
    return result;
  }

  // Both settings are needed: OnlyTheGivenPasswordIsSet shows that the switch with an empty text
  // sets no open password.
  void AskForOpenPassword(std::u16string_view password) {
    Set(id::OpenPasswordOn, true);
    SetText(id::OpenPassword, password);
  }
};

TEST_F(PasswordSecurityTest, OpenPasswordAndNoCopyingAreWhatQpdfReads) {
  AskForOpenPassword(u"s3cret");
  Set(id::AllowCopying, false);
  const auto file = folder_ / "secured.pdf";
  ASSERT_EQ(SecureSample(file), com::S_OK);

  const std::string report = Encryption(file, "s3cret");
  EXPECT_NE(report.find("R = 6"), std::string::npos) << report;
  EXPECT_NE(report.find("file encryption method: AESv3"), std::string::npos) << report;
  // Copying and extraction for accessibility are separate permissions at this key length, so
  // forbidding the first must leave the second allowed.
  EXPECT_NE(report.find("extract for any purpose: not allowed"), std::string::npos) << report;
  EXPECT_NE(report.find("extract for accessibility: allowed"), std::string::npos) << report;
  EXPECT_NE(Text(file, "s3cret").find(kSampleText), std::string::npos);
  // With a wrong password the output holds the tool's error message instead of the page, so the
  // test looks for the sample text and does not expect an empty string.
  EXPECT_EQ(Text(file, "wrong").find(kSampleText), std::string::npos);
}

struct CipherCase {
  int32_t compatibility;
  int32_t keyLength;
  const char* revision;
  /// qpdf names the method from revision 4 on.
  const char* method;
};

TEST_F(PasswordSecurityTest, CompatibilityLevelChoosesTheCipher) {
  // Level 4 goes with a 5-byte key, the others with 16 bytes. Levels 7 and 9 must both end at
  // revision 6, so a higher level does not by itself bring a higher revision.
  const CipherCase cases[] = {
      {4, 5, "R = 2", nullptr},  {5, 16, "R = 3", nullptr}, {6, 16, "R = 4", "AESv2"},
      {7, 16, "R = 6", "AESv3"}, {9, 16, "R = 6", "AESv3"},
  };
  // Set once before the loop, because settings stay until the fixture resets them; the rounds
  // change only level and key length.
  AskForOpenPassword(u"level");
  for (const CipherCase& c : cases) {
    Set(id::Compatibility, c.compatibility);
    Set(id::KeyLength, c.keyLength);
    const auto file = folder_ / ("level" + std::to_string(c.compatibility) + ".pdf");
    ASSERT_EQ(SecureSample(file), com::S_OK);
    const std::string report = Encryption(file, "level");
    EXPECT_NE(report.find(c.revision), std::string::npos) << c.compatibility << "\n" << report;
    if (c.method == nullptr) continue;
    EXPECT_NE(report.find(std::string("stream encryption method: ") + c.method), std::string::npos)
        << c.compatibility << "\n"
        << report;
  }
}

TEST_F(PasswordSecurityTest, OnlyTheGivenPasswordIsSet) {
  Set(id::OpenPasswordOn, true);  // switched on, but empty
  Set(id::PermissionsPasswordOn, true);
  SetText(id::PermissionsPassword, u"owner");
  Set(id::AllowChanges, false);
  const auto file = folder_ / "owner-only.pdf";
  ASSERT_EQ(SecureSample(file), com::S_OK);
  // No password is given here: the file opens for anyone, but with the restriction in force. The
  // next line shows that "owner" is recognised as the owner password.
  EXPECT_NE(Encryption(file).find("modify other: not allowed"), std::string::npos);
  EXPECT_NE(Encryption(file, "owner").find("Supplied password is owner password"), std::string::npos);
  EXPECT_NE(Text(file).find(kSampleText), std::string::npos);
}

TEST_F(PasswordSecurityTest, PermissionsWithoutPasswordChangeNothing) {
  // A forbidden permission alone does not make ApplyPasswordSecurity encrypt. The step still
  // reports S_OK and the file is saved without encryption.
  Set(id::AllowPrinting, false);
  const auto file = folder_ / "unprotected.pdf";
  ASSERT_EQ(SecureSample(file), com::S_OK);
  EXPECT_NE(Encryption(file).find("File is not encrypted"), std::string::npos);
}

TEST_F(PasswordSecurityTest, StoresTheFirst32BytesOfALongPassword) {
  // 40 characters of one byte each: 10 digits, 26 small letters and 4 capitals. The first 32 bytes
  // are the digits and the letters a to v, which is the password the file is opened with below.
  const std::u16string password = u"0123456789abcdefghijklmnopqrstuvwxyzABCD";
  AskForOpenPassword(password);
  const auto file = folder_ / "long.pdf";
  ASSERT_EQ(SecureSample(file), com::S_OK);
  EXPECT_NE(Text(file, "0123456789abcdefghijklmnopqrstuv").find(kSampleText), std::string::npos);
}

TEST_F(PasswordSecurityTest, FailsWithoutSettingsOrWithAPasswordTheCodePageCannotHold) {
  const pdf::Document document = Open(WriteSamplePdf("plain.pdf"));
  EXPECT_EQ(ApplyPasswordSecurity(document, nullptr), com::E_FAIL);
  // Two characters outside the code page. The step must fail rather than encrypt with a password
  // that differs from the one typed.
  AskForOpenPassword(u"\u5BC6\u7801");
  EXPECT_EQ(ApplyPasswordSecurity(document, settings_), com::E_FAIL);

  CConversionContext context;
  context.pdfDocument = document;
  // ApplySecuritySettingsToDocument takes the context alone and gets its settings from this
  // global, so the test sets it first and clears it afterwards to leave no reference for later
  // tests.
  g_spAddinSettings = settings_;
  // Reset first, so that the Failure read below can only come from this call.
  g_nLastError = last_error::Success;
  EXPECT_FALSE(ApplySecuritySettingsToDocument(context));
  EXPECT_EQ(g_nLastError, last_error::Failure);
  g_spAddinSettings = nullptr;
  // Saved just to close the document; nothing looks at this file.
  SaveAndClose(document, folder_ / "ignored.pdf");
}

}  // namespace
}  // namespace security_test
