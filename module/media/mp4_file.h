// The box walk over an ISO base media file (MP4) that decides whether it carries H.264 video
// with a valid AVC decoder configuration. Any structural fault ends the walk with "no".
#pragma once

#include <cstdint>
#include <vector>

namespace vlmx {

class BaseIO;
class Mp4Reader;

/// The four bytes of a box or sample-entry type as one big-endian number.
constexpr uint32_t FourCC(const char (&code)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[3]));
}

/// The state of one walk over a file's boxes.
class MP4File {
 public:
  /// At most this many tracks; one more fails the walk.
  static constexpr int32_t kMaxTracks = 64;
  /// Containers nested deeper than this fail the walk; real files stay below a dozen levels.
  static constexpr int32_t kMaxNesting = 32;

  /// Forgets everything a walk found.
  void Reset();

  /// Walks the boxes from the stream's position to `rangeEnd` (an absolute offset), or the whole
  /// file when `rangeEnd` is -1. False when the walk failed; the top-level walk is true only
  /// when the movie box was walked to its end.
  bool ParseBoxes(BaseIO& stream, int64_t fileSize, int64_t rangeEnd);

  /// Whether an 'avc1' entry that passed the video checks held an 'avcC' of version 1.
  bool HasAvcConfiguration() const { return avcConfiguration_; }
  /// Whether a video sample entry was found.
  bool HasVideoEntry() const { return videoEntry_; }
  /// Whether the movie box was walked to its end.
  bool MovieComplete() const { return movieComplete_; }
  /// The number of tracks seen.
  int32_t TrackCount() const { return static_cast<int32_t>(tracks_.size()); }

 private:
  /// The markers that let a box occur only once in a track.
  struct Track {
    bool mediaHeader = false;  // an 'mdhd' with a non-zero duration was read
    bool sampleDescriptions = false;
    bool sampleSizes = false;
    bool timeToSample = false;
    bool syncSamples = false;
    bool sampleToChunk = false;
    bool chunkOffsets = false;  // 'stco' and 'co64' share it
    bool compositionOffsets = false;
    bool hasVideo = false;
  };

  /// The sample entry being read while a sample description box is walked.
  struct SampleEntry {
    uint32_t type = 0;
    bool passedVideoChecks = false;
  };

  struct Box {
    uint32_t type = 0;
    int64_t start = 0;
    int64_t end = 0;
    int64_t payloadSize = 0;
  };

  /// What a box handler asks the walk to do next.
  enum class Outcome {
    kContinue,  // go on after the box
    kRanOut,    // a read ran out of data: go to the box's end and stop the walk
    kEndWalk,   // stop the walk here
    kFail,      // the walk fails
  };

  bool WalkRange(Mp4Reader& reader, int64_t fileSize, int64_t rangeEnd, bool topLevel);
  bool ReadBoxHeader(Mp4Reader& reader, int64_t rangeEnd, Box& box, bool& endOfRange);
  Outcome HandleBox(Mp4Reader& reader, int64_t fileSize, const Box& box);
  Outcome WalkContainer(Mp4Reader& reader, int64_t fileSize, const Box& box);
  Outcome Fail();
  Track* CurrentTrack();

  Outcome HandleMovie(Mp4Reader& reader, int64_t fileSize, const Box& box);
  Outcome HandleTrack(Mp4Reader& reader, int64_t fileSize, const Box& box);
  Outcome HandleMeta(Mp4Reader& reader, int64_t fileSize, const Box& box);
  Outcome HandleMovieHeader(Mp4Reader& reader);
  Outcome HandleTrackHeader(Mp4Reader& reader);
  Outcome HandleMediaHeader(Mp4Reader& reader);
  Outcome HandleSampleTable(Mp4Reader& reader, uint32_t type);
  Outcome HandleSampleSizes(Mp4Reader& reader, const Box& box);
  Outcome HandleChapters(Mp4Reader& reader);
  Outcome HandleProgressiveDownload(Mp4Reader& reader, const Box& box);
  Outcome HandleTextItem(Mp4Reader& reader, const Box& box);

  Outcome HandleSampleDescriptions(Mp4Reader& reader, int64_t fileSize);
  Outcome ReadSampleEntry(Mp4Reader& reader, int64_t fileSize);
  Outcome ReadVideoEntry(Mp4Reader& reader, int64_t fileSize, SampleEntry& entry, int64_t entryEnd);
  Outcome ReadAudioEntry(Mp4Reader& reader, int64_t fileSize, const SampleEntry& entry, int64_t entryEnd);
  Outcome WalkFromMarker(Mp4Reader& reader, int64_t fileSize, uint32_t marker, int64_t entryEnd);
  Outcome HandleAvcConfiguration(Mp4Reader& reader);
  Outcome HandleAudioDescriptor(Mp4Reader& reader);

  bool failed_ = false;
  bool movieSeen_ = false;
  bool movieComplete_ = false;
  bool videoEntry_ = false;
  bool avcConfiguration_ = false;
  bool movieHeader_ = false;  // an 'mvhd' with a non-zero timescale was read
  bool progressiveDownload_ = false;
  bool chapters_ = false;
  int32_t nesting_ = 0;
  std::vector<Track> tracks_;
  const SampleEntry* currentEntry_ = nullptr;
};

}  // namespace vlmx
