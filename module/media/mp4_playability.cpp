/*
 * Runs one box walk over a stream and combines its findings into a yes or no. The path check opens
 * the stream and hands it to the stream check, which closes it.
 */
#include "module/media/mp4_playability.h"

#include <memory>

#include "module/media/base_io.h"
#include "module/media/media_file_opener.h"
#include "module/media/mp4_file.h"

namespace vlmx {
namespace {

/// Closes a stream on every way out.
class CloseOnExit {
 public:
  explicit CloseOnExit(BaseIO& stream) : stream_(stream) {}
  ~CloseOnExit() { stream_.Close(); }
  CloseOnExit(const CloseOnExit&) = delete;
  CloseOnExit& operator=(const CloseOnExit&) = delete;

 private:
  BaseIO& stream_;
};

bool WalkMovie(BaseIO& stream) {
  MP4File file;
  const bool walked = file.ParseBoxes(stream, stream.GetSize(), -1);
  return walked && file.HasAvcConfiguration() && file.HasVideoEntry();
}

}  // namespace

bool CheckMp4Playable(BaseIO& stream) {
  // Declared ahead of the first return, so the stream is closed on each way out, a thrown error
  // included.
  const CloseOnExit close(stream);
  if (!stream.IsOpen()) return false;
  try {
    return WalkMovie(stream);
  } catch (const MediaStreamError&) {
    return false;
  }
}

bool IsDirectlyPlayableMp4(std::u16string_view path, MediaFileOpener& opener) {
  // Opening stands inside its own try block because the one in CheckMp4Playable covers only the
  // walk.
  try {
    const std::unique_ptr<BaseIO> stream = opener.OpenForReading(path);
    return stream != nullptr && CheckMp4Playable(*stream);
  } catch (const MediaStreamError&) {
    return false;
  }
}

}  // namespace vlmx
