/*
 * Turns packed RGB samples into CMYK, four bytes out for three in. RgbToCmyk asks ToProfile for a
 * Little CMS transform and falls back on the arithmetic of DeviceCmyk when there is none, so an
 * unusable profile is not an error.
 */
#include "standins/pdflib/render/sample_conversion.h"

#include <lcms2.h>

#include <algorithm>
#include <memory>

namespace standins::pdflib {
namespace {

struct ProfileCloser {
  void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
  void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using ProfilePtr = std::unique_ptr<void, ProfileCloser>;
using TransformPtr = std::unique_ptr<void, TransformDeleter>;

// The ink shared by all three colours moves to black: RGB 200, 100, 50 gives 55, 155, 205, then k
// = 55 and the result 0, 100, 150, 55. One or two trailing bytes that make no full pixel are
// ignored.
std::string DeviceCmyk(const std::string& rgb) {
  std::string cmyk(rgb.size() / 3 * 4, '\0');
  for (size_t i = 0, o = 0; i + 2 < rgb.size(); i += 3, o += 4) {
    const int c = 255 - static_cast<unsigned char>(rgb[i]);
    const int m = 255 - static_cast<unsigned char>(rgb[i + 1]);
    const int y = 255 - static_cast<unsigned char>(rgb[i + 2]);
    const int k = std::min({c, m, y});
    cmyk[o] = static_cast<char>(c - k);
    cmyk[o + 1] = static_cast<char>(m - k);
    cmyk[o + 2] = static_cast<char>(y - k);
    cmyk[o + 3] = static_cast<char>(k);
  }
  return cmyk;
}

/// A transform from sRGB to the profile, or none when the profile is no CMYK profile.
TransformPtr ToProfile(const std::string& bytes, int32_t intent) {
  if (bytes.empty()) return nullptr;
  ProfilePtr target(cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
  if (!target || cmsGetColorSpace(target.get()) != cmsSigCmykData) return nullptr;
  ProfilePtr source(cmsCreate_sRGBProfile());
  // The intent is forced into the four ICC values, so -1 becomes 0 and 7 becomes 3. Both profiles
  // may close on return, as the transform does not need them afterwards.
  return TransformPtr(cmsCreateTransform(source.get(), TYPE_RGB_8, target.get(), TYPE_CMYK_8,
                                         static_cast<cmsUInt32Number>(std::clamp(intent, 0, 3)), 0));
}

}  // namespace

std::string RgbToCmyk(const std::string& rgb, const std::string& profile, int32_t intent) {
  const TransformPtr transform = ToProfile(profile, intent);
  if (!transform) return DeviceCmyk(rgb);
  std::string cmyk(rgb.size() / 3 * 4, '\0');
  // The count is in pixels, not bytes.
  cmsDoTransform(transform.get(), rgb.data(), cmyk.data(), static_cast<cmsUInt32Number>(rgb.size() / 3));
  return cmyk;
}

}  // namespace standins::pdflib
