// The media player control that Word documents hold (TremoluxGlint.TremoluxGlint): its ProgID,
// its interface and the members the media insertion and the read-back call by name.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

namespace controls {

/// The player's ProgID; a version suffix may follow it in an object's ProgID.
inline constexpr std::u16string_view kPlayerProgId = u"TremoluxGlint.TremoluxGlint";
/// The part of the ProgID that the read-back looks for.
inline constexpr std::u16string_view kPlayerProgIdStem = u"TremoluxGlint";

/// The player control's own dispatch interface.
class IGlintPlayer : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{3C1B7A40-8E52-4F19-B6D3-7A2E5C9D0F61}");

 protected:
  ~IGlintPlayer() = default;
};

/// Members of IGlintPlayer, called by name.
namespace player {
/// Property (VT_I4): the version; the upper 16 bits are the major version.
inline constexpr std::u16string_view GlintVersion = u"GlintVersion";
/// Property (BSTR): the poster bitmap file shown before playing.
inline constexpr std::u16string_view Base = u"Base";
/// Property (BSTR): the movie URL that the player loaded.
inline constexpr std::u16string_view Movie = u"Movie";
/// Method (layer VT_I4, URL BSTR): loads a movie into a layer.
inline constexpr std::u16string_view LoadMovie = u"LoadMovie";
/// Property (VT_I4, 0xRRGGBB).
inline constexpr std::u16string_view BackgroundColor = u"BackgroundColor";
/// The lowest major version that the insertion accepts.
inline constexpr int32_t kLowestMajorVersion = 9;
}  // namespace player

}  // namespace controls
