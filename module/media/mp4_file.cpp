/*
 * Walks the boxes of a file and gathers what decides its answer. ParseBoxes opens a walk,
 * WalkRange reads one header after another, HandleBox picks the handler, and containers come back
 * into ParseBoxes with their own end as the limit. The nested walks share the stream position and
 * the members, so what an inner box finds is visible to the outer walks. A failure sets failed_,
 * which makes further calls answer false until Reset.
 */
#include "module/media/mp4_file.h"

#include <limits>

#include "module/media/base_io.h"
#include "module/media/mp4_reader.h"

namespace vlmx {
namespace {

constexpr uint32_t kSizeToRangeEnd = 0;
constexpr uint32_t kSizeIn64Bits = 1;
constexpr int64_t kCompactHeader = 8;
constexpr int64_t kLargeHeader = 16;

/// Counts one level of nesting for as long as a nested walk runs.
class NestingScope {
 public:
  // Tied to scope so that the count also falls when the stream throws in the middle of a walk.
  explicit NestingScope(int32_t& depth) : depth_(depth) { ++depth_; }
  ~NestingScope() { --depth_; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;

 private:
  int32_t& depth_;
};

}  // namespace

void MP4File::Reset() { *this = MP4File(); }

bool MP4File::ParseBoxes(BaseIO& stream, int64_t fileSize, int64_t rangeEnd) {
  // Tested before the reset below, so a top-level call does not revive an object that has failed.
  if (failed_) return false;
  const bool topLevel = rangeEnd == -1;
  if (topLevel) {
    Reset();
    stream.Seek(0, SeekOrigin::kStart);
    rangeEnd = stream.GetSize();
  }
  // The top-level walk counts as a level too, so 31 nested walks fit inside it and the next one
  // fails.
  if (nesting_ >= kMaxNesting) {
    failed_ = true;
    return false;
  }
  const NestingScope scope(nesting_);
  // Each walk has a reader of its own over the shared stream, so running out in an inner walk does
  // not mark the outer one.
  Mp4Reader reader(stream);
  return WalkRange(reader, fileSize, rangeEnd, topLevel);
}

bool MP4File::WalkRange(Mp4Reader& reader, int64_t fileSize, int64_t rangeEnd, bool topLevel) {
  // A walk that stops early answers whether the movie was complete (top level) or goes on.
  const auto stopped = [&] { return topLevel ? movieComplete_ : true; };
  for (;;) {
    const int64_t position = reader.Position();
    // Reaching the last byte without having met a 'moov' fails; an empty file does so at once, as
    // 0 >= -1.
    if (position >= fileSize - 1 && !movieSeen_) {
      failed_ = true;
      return stopped();
    }
    if (position >= rangeEnd) return stopped();
    Box box;
    bool endOfRange = false;
    if (!ReadBoxHeader(reader, rangeEnd, box, endOfRange)) {
      failed_ = true;
      return false;
    }
    if (endOfRange) return stopped();
    // Cleared so that the test after the handler speaks of this box alone.
    reader.ClearRanOut();
    const Outcome outcome = HandleBox(reader, fileSize, box);
    if (outcome == Outcome::kFail) {
      failed_ = true;
      return false;
    }
    if (outcome == Outcome::kEndWalk) return stopped();
    // Handlers may leave the position anywhere in the box; this passes over whatever they did not
    // read.
    reader.SeekTo(box.end);
    // In a nested walk this answers true, so the outer walk goes on after the container.
    if (outcome == Outcome::kRanOut || reader.RanOut()) return stopped();
    // Boxes after a complete 'moov' cannot change the answer and are not read.
    if (topLevel && movieComplete_) return true;
  }
}

bool MP4File::ReadBoxHeader(Mp4Reader& reader, int64_t rangeEnd, Box& box, bool& endOfRange) {
  box.start = reader.Position();
  const auto size32 = reader.ReadU32();
  // A missing size ends the range quietly, while a size without a type behind it is a failure.
  if (!size32 || *size32 == kSizeToRangeEnd) {
    reader.SeekTo(rangeEnd);
    endOfRange = true;
    return true;
  }
  const auto type = reader.ReadU32();
  if (!type) return false;
  box.type = *type;
  int64_t size = *size32;
  int64_t header = kCompactHeader;
  // The size 1 is a mark, not a length: the real one follows the type in 8 bytes, which makes the
  // header 16 bytes long.
  if (*size32 == kSizeIn64Bits) {
    const auto size64 = reader.ReadI64();
    if (!size64 || *size64 < 0) return false;
    size = *size64;
    header = kLargeHeader;
  }
  // A box smaller than its own header would send the walk backwards.
  if (size < header || size > std::numeric_limits<int64_t>::max() - box.start) return false;
  // The test above keeps this sum from overflowing. A box at 100 with size 24 ends at 124 and has
  // 16 bytes of payload, or 8 with the large header.
  box.end = box.start + size;
  box.payloadSize = size - header;
  return true;
}

MP4File::Outcome MP4File::HandleBox(Mp4Reader& reader, int64_t fileSize, const Box& box) {
  switch (box.type) {
    case FourCC("moov"):
      return HandleMovie(reader, fileSize, box);
    case FourCC("trak"):
      return HandleTrack(reader, fileSize, box);
    case FourCC("mdia"):
    case FourCC("minf"):
    case FourCC("stbl"):
    case FourCC("udta"):
      return WalkContainer(reader, fileSize, box);
    case FourCC("meta"):
      return HandleMeta(reader, fileSize, box);
    case FourCC("mvhd"):
      return HandleMovieHeader(reader);
    case FourCC("tkhd"):
      return HandleTrackHeader(reader);
    case FourCC("mdhd"):
      return HandleMediaHeader(reader);
    case FourCC("stsd"):
      return HandleSampleDescriptions(reader, fileSize);
    case FourCC("stts"):
    case FourCC("stss"):
    case FourCC("stsc"):
    case FourCC("stco"):
    case FourCC("co64"):
    case FourCC("ctts"):
      return HandleSampleTable(reader, box.type);
    case FourCC("stsz"):
      return HandleSampleSizes(reader, box);
    case FourCC("esds"):
      if (CurrentTrack() == nullptr) return Outcome::kFail;
      // Descriptors outside an 'mp4a' entry are passed over.
      if (currentEntry_ == nullptr || currentEntry_->type != FourCC("mp4a")) return Outcome::kContinue;
      return HandleAudioDescriptor(reader);
    // Out of place, this box ends the current walk without failing it, so the outer walk goes on
    // and no configuration is recorded.
    case FourCC("avcC"):
      if (currentEntry_ == nullptr || !currentEntry_->passedVideoChecks ||
          currentEntry_->type != FourCC("avc1")) {
        return Outcome::kEndWalk;
      }
      return HandleAvcConfiguration(reader);
    case FourCC("chpl"):
      return HandleChapters(reader);
    case FourCC("pdin"):
      return HandleProgressiveDownload(reader, box);
    case FourCC("titl"):
    case FourCC("dscp"):
    case FourCC("cprt"):
    case FourCC("auth"):
      return HandleTextItem(reader, box);
    default:
      return Outcome::kContinue;  // 'ilst' and every other box: nothing the answer needs
  }
}

// The inner walk starts at the current stream position, so a handler must first pass any fields
// that come before the child boxes.
MP4File::Outcome MP4File::WalkContainer(Mp4Reader& reader, int64_t fileSize, const Box& box) {
  return ParseBoxes(reader.Stream(), fileSize, box.end) ? Outcome::kContinue : Outcome::kFail;
}

MP4File::Outcome MP4File::Fail() {
  failed_ = true;
  return Outcome::kFail;
}

// The track added last is the current one. The pointer holds only until HandleTrack adds another,
// which may move the vector's storage.
MP4File::Track* MP4File::CurrentTrack() { return tracks_.empty() ? nullptr : &tracks_.back(); }

MP4File::Outcome MP4File::HandleMovie(Mp4Reader& reader, int64_t fileSize, const Box& box) {
  // Set before the inner walk, which would otherwise fail on reaching the end of a file whose last
  // box is the 'moov'.
  movieSeen_ = true;
  if (box.end > fileSize) return Fail();
  const Outcome outcome = WalkContainer(reader, fileSize, box);
  if (outcome == Outcome::kContinue) movieComplete_ = true;
  return outcome;
}

MP4File::Outcome MP4File::HandleTrack(Mp4Reader& reader, int64_t fileSize, const Box& box) {
  if (TrackCount() >= kMaxTracks) return Fail();
  tracks_.emplace_back();
  return WalkContainer(reader, fileSize, box);
}

MP4File::Outcome MP4File::HandleMeta(Mp4Reader& reader, int64_t fileSize, const Box& box) {
  constexpr int64_t kVersionAndFlags = 4;
  // The child boxes start after the version and flags; without this skip those 4 bytes would be
  // read as a box size.
  if (!reader.Skip(kVersionAndFlags)) return Outcome::kRanOut;
  return WalkContainer(reader, fileSize, box);
}

}  // namespace vlmx
