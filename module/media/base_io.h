// A byte stream that the media probes read: a host file or a block of memory.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace vlmx {

/// Where a seek offset counts from.
enum class SeekOrigin : int32_t {
  kCurrent = 0,
  kStart = 1,
  kEnd = 2,
};

/// A failure of the stream's underlying file (a host error while reading); the probes answer
/// "no" when they meet it.
class MediaStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An abstract byte stream. Positions and counts are 64-bit; -1 reports "no stream".
class BaseIO {
 public:
  virtual ~BaseIO() = default;
  /// Opens the stream; true when it is open afterwards.
  virtual bool Open() = 0;
  /// Closes the stream; it may be opened again.
  virtual void Close() = 0;
  /// Moves the position (never past the size) and returns it; -1 without a stream. An unknown
  /// origin counts from the start.
  virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
  /// Reads up to `count` bytes at the position and returns how many were read; -1 without a
  /// stream; a count of 0 returns the position.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  /// Writes bytes; the probes' streams are read-only and return -1.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  /// The position; -1 without a stream.
  virtual int64_t Tell() = 0;
  /// The size in bytes; -1 without a stream.
  virtual int64_t GetSize() = 0;
  /// Whether the stream is open.
  virtual bool IsOpen() = 0;
};

}  // namespace vlmx
