// The header, table and metadata boxes of the walk: the rules that let a file through or fail it.
#include <algorithm>
#include <optional>

#include "module/media/mp4_file.h"
#include "module/media/mp4_reader.h"

namespace vlmx {
namespace {

constexpr int64_t kFlagsSize = 3;
constexpr uint32_t kMaxTableEntries = 699'050;
constexpr uint64_t kMaxSamplesPerChunkSum = 0xFFFFFF;
constexpr uint32_t kMaxFixedSampleSize = 0xFFFFFF;
constexpr int64_t kMaxSampleSizeEntries = 0x400000;
constexpr int64_t kSampleSizeFields = 12;  // version and flags, fixed size, sample count
constexpr int64_t kMaxDownloadPairs = 0xFFFFF;
constexpr int64_t kMatrixSize = 9 * 4;

/// The version byte of a full box, with its flags passed over.
std::optional<uint8_t> ReadVersion(Mp4Reader& reader) {
  // An empty result means that the data ran out, which callers pass on as kRanOut; an unknown
  // version is for them to judge.
  const auto version = reader.ReadU8();
  if (!version || !reader.Skip(kFlagsSize)) return std::nullopt;
  return version;
}

// Bytes per entry: one 32-bit number for 4, a pair of them or one 64-bit offset for 8, three
// numbers for 12.
int64_t TableEntrySize(uint32_t type) {
  switch (type) {
    case FourCC("stss"):
    case FourCC("stco"):
      return 4;
    case FourCC("stsc"):
      return 12;
    default:
      return 8;  // 'stts', 'ctts' and 'co64'
  }
}

}  // namespace

MP4File::Outcome MP4File::HandleMovieHeader(Mp4Reader& reader) {
  // A second header fails the walk, but only after one with a non-zero timescale, since the marker
  // is set from that value at the end.
  if (movieHeader_) return Fail();
  const auto version = ReadVersion(reader);
  if (!version) return Outcome::kRanOut;
  // A later version has an unknown layout, so the box is passed over without being marked as read.
  if (*version > 1) return Outcome::kContinue;
  const bool wide = *version == 1;
  // Two times of 8 bytes each in version 1, of 4 bytes each in version 0.
  if (!reader.Skip(wide ? 16 : 8)) return Outcome::kRanOut;  // creation and modification times
  const auto timescale = reader.ReadU32();
  if (!timescale) return Outcome::kRanOut;
  if (wide) {
    const auto duration = reader.ReadI64();
    if (!duration) return Outcome::kRanOut;
    // The 64-bit duration is read as signed, so one with its top bit set shows up as negative and
    // fails.
    if (*duration < 0) return Fail();
  } else if (!reader.ReadU32()) {
    return Outcome::kRanOut;
  }
  movieHeader_ = *timescale != 0;
  return Outcome::kContinue;
}

MP4File::Outcome MP4File::HandleTrackHeader(Mp4Reader& reader) {
  if (CurrentTrack() == nullptr) return Fail();
  const auto version = ReadVersion(reader);
  if (!version) return Outcome::kRanOut;
  if (*version > 1) return Outcome::kContinue;
  // Times, track id and duration, then the reserved words, layer, group and volume before the matrix.
  const int64_t beforeMatrix = (*version == 1 ? 32 : 20) + 16;
  // Nothing is kept from this box; the skips only prove that the bytes exist. That is 32 + 16 + 36
  // = 84 bytes after the flags in version 1, and 72 in version 0.
  if (!reader.Skip(beforeMatrix) || !reader.Skip(kMatrixSize)) return Outcome::kRanOut;
  return Outcome::kContinue;
}

MP4File::Outcome MP4File::HandleMediaHeader(Mp4Reader& reader) {
  Track* track = CurrentTrack();
  if (track == nullptr || track->mediaHeader) return Fail();
  const auto version = ReadVersion(reader);
  if (!version) return Outcome::kRanOut;
  if (*version > 1) return Outcome::kContinue;
  const bool wide = *version == 1;
  // The timescale only has to be present; its value is not looked at.
  if (!reader.Skip(wide ? 16 : 8) || !reader.ReadU32()) return Outcome::kRanOut;  // times, timescale
  if (wide) {
    const auto duration = reader.ReadI64();
    if (!duration) return Outcome::kRanOut;
    if (*duration < 0) return Fail();
    // A zero duration leaves the marker clear, so a later 'mdhd' in the same track is still
    // accepted.
    track->mediaHeader = *duration != 0;
    return Outcome::kContinue;
  }
  const auto duration = reader.ReadU32();
  if (!duration) return Outcome::kRanOut;
  track->mediaHeader = *duration != 0;
  return Outcome::kContinue;
}

MP4File::Outcome MP4File::HandleSampleTable(Mp4Reader& reader, uint32_t type) {
  Track* track = CurrentTrack();
  if (track == nullptr) return Fail();
  // This default stands for 'stts', the one type HandleBox sends here that no line below picks
  // out.
  bool* marker = &track->timeToSample;
  if (type == FourCC("stss")) marker = &track->syncSamples;
  if (type == FourCC("stsc")) marker = &track->sampleToChunk;
  if (type == FourCC("stco") || type == FourCC("co64")) marker = &track->chunkOffsets;
  if (type == FourCC("ctts")) marker = &track->compositionOffsets;
  // The duplicate test comes before the version is read, so a repeated table fails whatever its
  // version.
  if (*marker) return Fail();
  const auto version = ReadVersion(reader);
  if (!version) return Outcome::kRanOut;
  // Passed over without setting the marker, so a version 0 table may still follow.
  if (*version != 0) return Outcome::kContinue;
  const auto count = reader.ReadU32();
  if (!count) return Outcome::kRanOut;
  // An empty table fails just as an oversized one does.
  if (*count < 1 || *count > kMaxTableEntries) return Fail();
  *marker = true;
  if (type == FourCC("stsc")) {
    uint64_t samplesPerChunk = 0;
    for (uint32_t i = 0; i < *count; ++i) {
      const auto first = reader.ReadU32();
      // Each field is read only if the one before it was there, so a single test covers both.
      const auto samples = first ? reader.ReadU32() : std::nullopt;
      if (!samples || !reader.ReadU32()) return Outcome::kRanOut;
      samplesPerChunk += *samples;
      // Tested at each entry on the running sum: 0xFFFFFF samples in one entry are allowed, and
      // one more in the next entry fails.
      if (samplesPerChunk > kMaxSamplesPerChunkSum) return Fail();
    }
    return Outcome::kContinue;
  }
  if (type == FourCC("co64")) {
    // The 64-bit offsets are read one by one, unlike those of 'stco', because an offset with its
    // top bit set must fail the walk.
    for (uint32_t i = 0; i < *count; ++i) {
      const auto offset = reader.ReadI64();
      if (!offset) return Outcome::kRanOut;
      if (*offset < 0) return Fail();
    }
    return Outcome::kContinue;
  }
  // The other tables are checked for presence only: 100 'stts' entries skip 800 bytes.
  return reader.Skip(static_cast<int64_t>(*count) * TableEntrySize(type)) ? Outcome::kContinue
                                                                          : Outcome::kRanOut;
}

MP4File::Outcome MP4File::HandleSampleSizes(Mp4Reader& reader, const Box& box) {
  Track* track = CurrentTrack();
  if (track == nullptr || track->sampleSizes) return Fail();
  const auto version = ReadVersion(reader);
  if (!version) return Outcome::kRanOut;
  if (*version != 0) return Outcome::kContinue;
  // Marked before the fields are read, so even a box that runs out of data counts as the track's
  // one size table.
  track->sampleSizes = true;
  const auto fixedSize = reader.ReadU32();
  const auto sampleCount = fixedSize ? reader.ReadU32() : std::nullopt;
  if (!sampleCount) return Outcome::kRanOut;
  if (*fixedSize > kMaxFixedSampleSize) return Fail();
  if (*fixedSize != 0) return Outcome::kContinue;  // every sample has the fixed size: no table
  // The entries that fit in the box cap the stated count. A payload of 32 bytes has room for (32 -
  // 12) / 4 = 5, so a count of 9 is cut to 5.
  const int64_t room = box.payloadSize >= kSampleSizeFields ? (box.payloadSize - kSampleSizeFields) / 4 : 0;
  const int64_t entries = std::min<int64_t>(*sampleCount, room);
  // Zero entries means a count of zero or a box without room for a table; with no fixed size
  // either, that fails.
  if (entries > kMaxSampleSizeEntries || entries == 0) return Fail();
  return reader.Skip(entries * 4) ? Outcome::kContinue : Outcome::kRanOut;
}

MP4File::Outcome MP4File::HandleChapters(Mp4Reader& reader) {
  // Chapters need a track to have been seen, though the marker below belongs to the whole file.
  if (CurrentTrack() == nullptr) return Fail();
  const auto version = ReadVersion(reader);
  if (!version) return Outcome::kRanOut;
  // A second chapter list is passed over rather than failed, unlike a repeated sample table.
  if (*version != 0 || chapters_) return Outcome::kContinue;
  chapters_ = true;
  const auto count = reader.ReadU8();
  if (!count) return Outcome::kRanOut;
  // Each chapter is an 8-byte start, a length byte and the title, so a title of 5 bytes takes 14
  // in all.
  for (uint32_t i = 0; i < *count; ++i) {
    const auto start = reader.ReadI64();
    if (!start) return Outcome::kRanOut;
    if (*start < 0) return Fail();
    const auto titleLength = reader.ReadU8();
    if (!titleLength || !reader.Skip(*titleLength)) return Outcome::kRanOut;
  }
  return Outcome::kContinue;
}

MP4File::Outcome MP4File::HandleProgressiveDownload(Mp4Reader& reader, const Box& box) {
  if (progressiveDownload_) return Fail();
  const auto version = ReadVersion(reader);
  if (!version) return Outcome::kRanOut;
  // The 4 bytes taken off are the version and flags. A payload of 20 leaves 16, which is two
  // pairs; a payload of 4 leaves no pair and fails below.
  const int64_t pairBytes = box.payloadSize - 4;
  // A size that does not divide into pairs is passed over and leaves the marker clear.
  if (*version != 0 || pairBytes < 0 || pairBytes % 8 != 0) return Outcome::kContinue;
  const int64_t pairs = pairBytes / 8;
  if (pairs < 1 || pairs > kMaxDownloadPairs) return Fail();
  progressiveDownload_ = true;
  return reader.Skip(pairs * 8) ? Outcome::kContinue : Outcome::kRanOut;
}

MP4File::Outcome MP4File::HandleTextItem(Mp4Reader& reader, const Box& box) {
  const auto version = ReadVersion(reader);
  if (!version) return Outcome::kRanOut;
  if (*version != 0 || box.payloadSize < 4) return Outcome::kContinue;
  // The text is not kept. The skip only finds out whether it reaches past the end of the stream,
  // which would stop the walk.
  return reader.Skip(box.payloadSize - 4) ? Outcome::kContinue : Outcome::kRanOut;
}

}  // namespace vlmx
