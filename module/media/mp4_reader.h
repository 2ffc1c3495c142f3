// Big-endian reads from a stream, remembering whether one ran out of data.
#pragma once

#include <cstdint>
#include <optional>

namespace vlmx {

class BaseIO;

/// Reads the numbers of ISO base media boxes. A read that finds too few bytes sets the ran-out
/// flag, which the box walk checks after each handler.
class Mp4Reader {
 public:
  explicit Mp4Reader(BaseIO& stream) : stream_(stream) {}

  /// An unsigned big-endian integer of 1 to 8 bytes; nullopt when the stream has too few.
  std::optional<uint64_t> ReadUnsigned(int byteCount);
  std::optional<uint8_t> ReadU8();
  std::optional<uint16_t> ReadU16();
  std::optional<uint32_t> ReadU32();
  /// A 64-bit number as the signed value that the boxes' rules test.
  std::optional<int64_t> ReadI64();
  /// Passes over bytes; false (and ran out) when the stream does not hold them all.
  bool Skip(int64_t count);
  /// The position of the stream.
  int64_t Position();
  /// Moves to an absolute position.
  void SeekTo(int64_t position);
  /// Whether a read since the last reset ran out of data.
  bool RanOut() const { return ranOut_; }
  /// Forgets an earlier run-out.
  void ClearRanOut() { ranOut_ = false; }

  BaseIO& Stream() { return stream_; }

 private:
  BaseIO& stream_;
  bool ranOut_ = false;
};

}  // namespace vlmx
