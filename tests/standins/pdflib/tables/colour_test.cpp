// Colour profiles: ICC bytes that Little CMS reads are kept; other bytes give no profile.
#include <gtest/gtest.h>
#include <lcms2.h>

#include "platform/pdf/pend_color.h"
#include "table_calls.h"

namespace {

// Makes a real sRGB profile in memory with Little CMS and checks that the colour table accepts its
// bytes and answers plain text with no profile.
std::string SrgbProfileBytes() {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  cmsUInt32Number size = 0;
  // With a null buffer this call just reports the size needed; the second call then fills a string
  // of exactly that size.
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::string bytes(size, '\0');
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

TEST(ColourProfiles, IccBytesMakeAProfileAndOtherBytesNone) {
  pdflib_test::TableCalls calls;
  const std::string icc = SrgbProfileBytes();
  const pdf::ColorProfile profile =
      calls.Call(pdf::PendColorHFT::NewProfile, icc.data(), int64_t(icc.size()));
  EXPECT_FALSE(profile.IsNone());
  calls.Call(pdf::PendColorHFT::ReleaseProfile, profile);
  const std::string junk = "not a colour profile";
  EXPECT_TRUE(calls.Call(pdf::PendColorHFT::NewProfile, junk.data(), int64_t(junk.size())).IsNone());
}

}  // namespace
