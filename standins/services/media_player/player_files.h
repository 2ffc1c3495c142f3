// The player and skin files that the media player control plays clips with. Nothing here plays,
// transcodes or draws anything: the files are small placeholder movies of our own (a valid SWF
// header, one frame and a background colour) that the conversion embeds beside the clip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standins::services {

/// The player of video clips, under the skins folder's "Players".
inline constexpr std::u16string_view kVideoPlayerFile = u"ClipStage.swf";
/// The player of sound clips.
inline constexpr std::u16string_view kSoundPlayerFile = u"SoundStage.swf";
/// The one skin on offer.
inline constexpr std::u16string_view kSkinFile = u"Plain Skin.swf";
/// The skins folder below the converter's install folder.
inline constexpr std::u16string_view kSkinsFolder = u"Multimedia Skins";

/// A placeholder SWF movie of one frame whose background has a colour (0xRRGGBB).
std::string PlaceholderMovie(uint32_t background);

/// Writes the two players and the skin below a converter folder (a Windows path), making the
/// folders; false when a file cannot be written.
bool InstallPlayerFiles(std::u16string_view converterFolder);

}  // namespace standins::services
