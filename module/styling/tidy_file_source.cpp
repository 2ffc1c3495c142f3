/*
 * Adapts a stdio stream to libtidy: the static callbacks recover the object from the data pointer,
 * and reading and end checks share one refill step.
 */
#include "module/styling/tidy_file_source.h"

namespace vlmx {

namespace {

/// Bytes read from the file at a time.
constexpr size_t kChunkBytes = 64 * 1024;

}  // namespace

TidyFileSource::TidyFileSource(FILE* file) : file_(file), chunk_(kChunkBytes) {
  // Registers this object's own address, so it must stay in place while libtidy reads.
  tidyInitSource(&source_, this, &TidyFileSource::GetByte, &TidyFileSource::UngetByte,
                 &TidyFileSource::AtEnd);
}

bool TidyFileSource::HasByte() {
  if (!putBack_.empty() || next_ < end_) return true;
  next_ = 0;
  // Zero means end of file or a read error alike; ParseFile tells them apart with ferror.
  end_ = std::fread(chunk_.data(), 1, chunk_.size(), file_);
  return end_ > 0;
}

int TIDY_CALL TidyFileSource::GetByte(void* data) {
  auto* self = static_cast<TidyFileSource*>(data);
  if (!self->HasByte()) return static_cast<int>(EndOfStream);
  if (!self->putBack_.empty()) {
    const unsigned char value = self->putBack_.back();
    self->putBack_.pop_back();
    return value;
  }
  // Unsigned, so byte 0xFF returns 255, not the negative end value.
  return self->chunk_[self->next_++];
}

void TIDY_CALL TidyFileSource::UngetByte(void* data, byte value) {
  static_cast<TidyFileSource*>(data)->putBack_.push_back(value);
}

Bool TIDY_CALL TidyFileSource::AtEnd(void* data) {
  return static_cast<TidyFileSource*>(data)->HasByte() ? no : yes;
}

}  // namespace vlmx
