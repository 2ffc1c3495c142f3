// Fuzzes the MP4 box walk over a file held in memory.
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "module/media/memory_io.h"
#include "module/media/mp4_file.h"
#include "module/media/mp4_playability.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vlmx::MemoryIO stream(std::span(data, size));
  vlmx::MP4File file;
  const bool walked = file.ParseBoxes(stream, stream.GetSize(), -1);
  VLMX_FUZZ_CHECK(file.TrackCount() <= vlmx::MP4File::kMaxTracks);
  // This holds one way only: a walk that returns false may have stopped before or after the movie
  // was complete.
  VLMX_FUZZ_CHECK(!walked || file.MovieComplete());
  VLMX_FUZZ_CHECK(!file.HasAvcConfiguration() || file.HasVideoEntry());
  // The second check reads the same bytes through its own stream, so it does not depend on where
  // the first walk stopped.
  vlmx::MemoryIO again(std::span(data, size));
  const bool playable = vlmx::CheckMp4Playable(again);
  VLMX_FUZZ_CHECK(playable == (walked && file.HasAvcConfiguration() && file.HasVideoEntry()));
  return 0;
}
