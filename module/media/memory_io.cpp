/*
 * Serves reads and seeks from its own copy of the bytes, so the source span may end once the
 * constructor returns. Closing keeps the bytes and makes reads and seeks answer -1; opening again
 * starts at offset 0.
 */
#include "module/media/memory_io.h"

#include <algorithm>
#include <cstring>

namespace vlmx {

MemoryIO::MemoryIO(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

bool MemoryIO::Open() {
  open_ = true;
  position_ = 0;
  return true;
}

void MemoryIO::Close() { open_ = false; }

int64_t MemoryIO::Seek(int64_t offset, SeekOrigin origin) {
  if (!open_) return -1;
  // The size caps the result: in 100 bytes, 30 on from position 80 lands at 100, not 110.
  const int64_t size = GetSize();
  int64_t base = 0;
  if (origin == SeekOrigin::kCurrent) base = position_;
  if (origin == SeekOrigin::kEnd) base = size;
  // Saturating: an offset near the 64-bit limit lands at the size rather than wrapping.
  position_ = offset > size - base ? size : base + offset;
  return position_;
}

int64_t MemoryIO::Read(void* buffer, int64_t count) {
  if (!open_) return -1;
  if (count <= 0) return position_;
  const int64_t size = GetSize();
  if (position_ < 0 || position_ >= size) return 0;
  // A read across the end is short: at position 8 of 10, asking for 5 copies 2.
  const int64_t taken = std::min(count, size - position_);
  std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(taken));
  position_ += taken;
  return taken;
}

int64_t MemoryIO::Write(const void*, int64_t) { return -1; }

int64_t MemoryIO::Tell() { return open_ ? position_ : -1; }

int64_t MemoryIO::GetSize() { return open_ ? static_cast<int64_t>(bytes_.size()) : -1; }

bool MemoryIO::IsOpen() { return open_; }

}  // namespace vlmx
