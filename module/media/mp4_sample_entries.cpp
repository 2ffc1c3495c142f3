// The sample descriptions ('stsd') of a track: video entries with their AVC configuration, and
// audio entries with their decoder descriptor.
#include <algorithm>
#include <array>
#include <optional>

#include "module/media/base_io.h"
#include "module/media/mp4_file.h"
#include "module/media/mp4_reader.h"

namespace vlmx {
namespace {

constexpr uint32_t kMaxSampleEntries = 83'886;
constexpr int64_t kEntryHeader = 8;    // size and type
constexpr int64_t kEntryReserved = 4;  // reserved bytes before the data reference index
constexpr uint16_t kVideoPreDefined = 0xFFFF;
constexpr int64_t kMinBytesForConfiguration = 8;
constexpr uint8_t kAvcConfigurationVersion = 1;
constexpr uint16_t kAudioEntryVersionWithExtras = 1;
constexpr int64_t kAudioVersionExtras = 16;
constexpr int64_t kSearchChunk = 4096;

constexpr uint8_t kEsDescriptorTag = 3;
constexpr uint8_t kDecoderConfigTag = 4;
constexpr uint8_t kDecoderSpecificTag = 5;
constexpr int64_t kDecoderConfigFields = 13;
constexpr uint32_t kMaxDecoderSpecificSize = 0x100000;
constexpr uint8_t kExplicitFrequencyIndex = 15;

/// Points the walk at a sample entry for as long as the entry is read, then back at the one before.
template <typename Entry>
class CurrentEntryScope {
 public:
  CurrentEntryScope(const Entry*& slot, const Entry& entry) : slot_(slot), previous_(slot) { slot_ = &entry; }
  ~CurrentEntryScope() { slot_ = previous_; }
  CurrentEntryScope(const CurrentEntryScope&) = delete;
  CurrentEntryScope& operator=(const CurrentEntryScope&) = delete;

 private:
  const Entry*& slot_;
  const Entry* previous_;
};

bool IsVideoEntry(uint32_t type) {
  return type == FourCC("avc1") || type == FourCC("h264") || type == FourCC("H264");
}

bool IsAudioEntry(uint32_t type) { return type == FourCC("mp4a") || type == FourCC(".mp3"); }

/// The offset of the first occurrence of a four-byte marker in [from, to), read byte by byte.
std::optional<int64_t> FindMarker(Mp4Reader& reader, int64_t from, int64_t to, uint32_t marker) {
  uint32_t window = 0;
  int64_t filled = 0;
  reader.SeekTo(from);
  for (int64_t at = from; at < to;) {
    std::array<uint8_t, kSearchChunk> chunk;
    const int64_t wanted = std::min<int64_t>(kSearchChunk, to - at);
    const int64_t got = reader.Stream().Read(chunk.data(), wanted);
    if (got <= 0) return std::nullopt;
    for (int64_t i = 0; i < got; ++i) {
      window = window << 8 | chunk[static_cast<size_t>(i)];
      if (++filled >= 4 && window == marker) return at + i - 3;
    }
    at += got;
  }
  return std::nullopt;
}

/// The size of a descriptor: 7-bit groups, the high bit saying that another group follows.
std::optional<uint32_t> ReadDescriptorSize(Mp4Reader& reader) {
  uint32_t size = 0;
  for (int i = 0; i < 4; ++i) {
    const auto byte = reader.ReadU8();
    if (!byte) return std::nullopt;
    size = size << 7 | (*byte & 0x7Fu);
    if ((*byte & 0x80u) == 0) break;
  }
  return size;
}

/// Whether the next descriptor has the tag; its size is passed over to reach the body.
std::optional<bool> EnterDescriptor(Mp4Reader& reader, uint8_t tag, uint32_t* size = nullptr) {
  const auto read = reader.ReadU8();
  if (!read) return std::nullopt;
  if (*read != tag) return false;
  const auto length = ReadDescriptorSize(reader);
  if (!length) return std::nullopt;
  if (size != nullptr) *size = *length;
  return true;
}

}  // namespace

MP4File::Outcome MP4File::HandleSampleDescriptions(Mp4Reader& reader, int64_t fileSize) {
  Track* track = CurrentTrack();
  if (track == nullptr || track->sampleDescriptions) return Fail();
  const auto version = reader.ReadU8();
  if (!version || !reader.Skip(3)) return Outcome::kRanOut;
  if (*version != 0) return Outcome::kContinue;
  const auto count = reader.ReadU32();
  if (!count) return Outcome::kRanOut;
  if (*count < 1 || *count > kMaxSampleEntries) return Fail();
  track->sampleDescriptions = true;
  for (uint32_t i = 0; i < *count; ++i) {
    const Outcome outcome = ReadSampleEntry(reader, fileSize);
    if (outcome != Outcome::kContinue) return outcome;
  }
  return Outcome::kContinue;
}

MP4File::Outcome MP4File::ReadSampleEntry(Mp4Reader& reader, int64_t fileSize) {
  const int64_t start = reader.Position();
  const auto size = reader.ReadU32();
  const auto type = size ? reader.ReadU32() : std::nullopt;
  if (!type) return Outcome::kRanOut;
  // An entry smaller than its header would send the reading backwards.
  if (*size < kEntryHeader) return Fail();
  const int64_t entryEnd = start + *size;
  if (!reader.Skip(kEntryReserved) || !reader.ReadU32()) return Outcome::kRanOut;
  SampleEntry entry{*type};
  const CurrentEntryScope scope(currentEntry_, entry);
  Outcome outcome = Outcome::kContinue;
  if (IsVideoEntry(*type)) outcome = ReadVideoEntry(reader, fileSize, entry, entryEnd);
  if (IsAudioEntry(*type)) outcome = ReadAudioEntry(reader, fileSize, entry, entryEnd);
  if (outcome != Outcome::kContinue) return outcome;
  reader.SeekTo(entryEnd);
  return Outcome::kContinue;
}

MP4File::Outcome MP4File::ReadVideoEntry(Mp4Reader& reader, int64_t fileSize, SampleEntry& entry,
                                         int64_t entryEnd) {
  // Pre-defined and reserved words, width and height, resolutions.
  if (!reader.Skip(16) || !reader.ReadU16() || !reader.ReadU16() || !reader.Skip(8)) return Outcome::kRanOut;
  const auto reserved = reader.ReadU32();
  const auto frameCount = reserved ? reader.ReadU16() : std::nullopt;
  if (!frameCount || !reader.Skip(32 + 2)) return Outcome::kRanOut;  // compressor name, depth
  const auto preDefined = reader.ReadU16();
  if (!preDefined) return Outcome::kRanOut;
  if (*reserved != 0 || *frameCount != 1 || *preDefined != kVideoPreDefined) return Outcome::kContinue;
  entry.passedVideoChecks = true;
  CurrentTrack()->hasVideo = true;
  if (entry.type != FourCC("avc1")) {
    videoEntry_ = true;
    return Outcome::kContinue;
  }
  if (entryEnd - reader.Position() < kMinBytesForConfiguration) return Outcome::kContinue;
  return WalkFromMarker(reader, fileSize, FourCC("avcC"), entryEnd);
}

MP4File::Outcome MP4File::ReadAudioEntry(Mp4Reader& reader, int64_t fileSize, const SampleEntry& entry,
                                         int64_t entryEnd) {
  const auto version = reader.ReadU16();
  // Revision and vendor; channel count and sample size; compression id and packet size; rate.
  if (!version || !reader.Skip(6) || !reader.ReadU16() || !reader.ReadU16() || !reader.Skip(4) ||
      !reader.ReadU32()) {
    return Outcome::kRanOut;
  }
  if (*version == kAudioEntryVersionWithExtras && !reader.Skip(kAudioVersionExtras)) return Outcome::kRanOut;
  if (entry.type != FourCC("mp4a")) return Outcome::kContinue;
  return WalkFromMarker(reader, fileSize, FourCC("esds"), entryEnd);
}

MP4File::Outcome MP4File::WalkFromMarker(Mp4Reader& reader, int64_t fileSize, uint32_t marker,
                                         int64_t entryEnd) {
  const auto found = FindMarker(reader, reader.Position(), entryEnd, marker);
  if (!found) return Outcome::kContinue;
  reader.SeekTo(*found - 4);  // the box's size stands before its type
  return ParseBoxes(reader.Stream(), fileSize, entryEnd) ? Outcome::kContinue : Outcome::kFail;
}

MP4File::Outcome MP4File::HandleAvcConfiguration(Mp4Reader& reader) {
  const auto version = reader.ReadU8();
  // Profile, compatibility and level follow; the answer needs only that they are there.
  if (!version || !reader.Skip(3)) return Outcome::kRanOut;
  if (*version != kAvcConfigurationVersion) return Outcome::kFail;
  avcConfiguration_ = true;
  videoEntry_ = true;
  return Outcome::kContinue;
}

MP4File::Outcome MP4File::HandleAudioDescriptor(Mp4Reader& reader) {
  const auto version = reader.ReadU8();
  if (!version || !reader.Skip(3)) return Outcome::kRanOut;
  if (*version != 0) return Outcome::kContinue;
  const auto es = EnterDescriptor(reader, kEsDescriptorTag);
  if (!es) return Outcome::kRanOut;
  if (!*es) return Outcome::kEndWalk;
  const auto flags = reader.Skip(2) ? reader.ReadU8() : std::nullopt;  // stream id, then flags
  if (!flags) return Outcome::kRanOut;
  if ((*flags & 0x80u) != 0 && !reader.Skip(2)) return Outcome::kRanOut;  // depends-on stream id
  if ((*flags & 0x40u) != 0) {
    const auto urlLength = reader.ReadU8();
    if (!urlLength || !reader.Skip(*urlLength)) return Outcome::kRanOut;
  }
  if ((*flags & 0x20u) != 0 && !reader.Skip(2)) return Outcome::kRanOut;  // clock reference stream id
  const auto config = EnterDescriptor(reader, kDecoderConfigTag);
  if (!config) return Outcome::kRanOut;
  if (!*config) return Outcome::kEndWalk;
  if (!reader.Skip(kDecoderConfigFields)) return Outcome::kRanOut;
  uint32_t specificSize = 0;
  const auto specific = EnterDescriptor(reader, kDecoderSpecificTag, &specificSize);
  if (!specific) return Outcome::kRanOut;
  if (!*specific || specificSize >= kMaxDecoderSpecificSize) return Outcome::kEndWalk;
  const auto first = reader.ReadU8();
  const auto second = first ? reader.ReadU8() : std::nullopt;
  if (!second) return Outcome::kRanOut;
  const uint8_t frequencyIndex = static_cast<uint8_t>((*first & 0x07u) << 1 | *second >> 7);
  if (frequencyIndex == kExplicitFrequencyIndex && !reader.Skip(3)) return Outcome::kRanOut;
  return Outcome::kContinue;
}

}  // namespace vlmx
