// Whether an MP4 file carries H.264 video that the player shows without transcoding.
#pragma once

#include <string_view>

namespace vlmx {

class BaseIO;
class MediaFileOpener;

/// Walks an open stream's movie box: true when the walk succeeded and an 'avc1' entry holds an
/// AVC configuration of version 1. A stream error gives false. Closes the stream.
bool CheckMp4Playable(BaseIO& stream);

/// Opens the file and checks it; false when it cannot be opened.
bool IsDirectlyPlayableMp4(std::u16string_view path, MediaFileOpener& opener);

}  // namespace vlmx
