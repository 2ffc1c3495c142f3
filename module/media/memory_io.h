// A read-only stream over bytes held in memory, with the seek rules of the host's file streams.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "module/media/base_io.h"

namespace vlmx {

/// A read-only stream over a copy of some bytes; open from construction.
class MemoryIO final : public BaseIO {
 public:
  explicit MemoryIO(std::span<const uint8_t> bytes);

  bool Open() override;
  void Close() override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Tell() override;
  int64_t GetSize() override;
  bool IsOpen() override;

 private:
  std::vector<uint8_t> bytes_;
  int64_t position_ = 0;
  bool open_ = true;
};

}  // namespace vlmx
