// The movie URL of a player control: "file:///" and the escaped movie, or the escaped player with
// the clip and the skin as query values.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// The URL prefix of a local file.
inline constexpr std::u16string_view kFileUrlPrefix = u"file:///";

/// A movie that plays itself (an SWF file).
std::u16string BuildPlayerUrlFor(std::u16string_view movie);
/// A player that plays a clip with a skin: player "?source=" clip "&skin=" skin.
std::u16string BuildPlayerUrlFor(std::u16string_view player, std::u16string_view clip,
                                 std::u16string_view skin);

}  // namespace vlmx
