#include "module/capture/doc_stream_io.h"

#include <limits>

#include "module/capture/doc_bytes.h"
#include "module/capture/doc_patch_error.h"
#include "platform/com/storage/storage_interfaces.h"

namespace vlmx {
namespace {

bool SeekTo(com::IStream& stream, uint64_t offset) {
  if (offset > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
  return com::SUCCEEDED(stream.Seek(static_cast<int64_t>(offset), com::STREAM_SEEK_SET, nullptr));
}

bool ReadExactly(com::IStream& stream, uint64_t offset, std::span<uint8_t> into) {
  if (!SeekTo(stream, offset)) return false;
  uint32_t read = 0;
  return com::SUCCEEDED(stream.Read(into.data(), static_cast<uint32_t>(into.size()), &read)) &&
         read == into.size();
}

}  // namespace

uint64_t StreamSizeOf(com::IStream& stream, const char* message) {
  uint64_t end = 0;
  if (com::FAILED(stream.Seek(0, com::STREAM_SEEK_END, &end))) FailDocPatch(message);
  return end;
}

std::vector<uint8_t> ReadStreamBlock(com::IStream& stream, uint64_t offset, uint64_t count,
                                     const char* message) {
  if (!doc_bytes::Fits(offset, count, StreamSizeOf(stream, message)) ||
      count > std::numeric_limits<uint32_t>::max()) {
    FailDocPatch(message);
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(count));
  if (!ReadExactly(stream, offset, bytes)) FailDocPatch(message);
  return bytes;
}

uint16_t ReadStreamU16(com::IStream& stream, uint64_t offset, const char* message) {
  return doc_bytes::U16(ReadStreamBlock(stream, offset, 2, message), 0);
}

uint32_t ReadStreamU32(com::IStream& stream, uint64_t offset, const char* message) {
  return doc_bytes::U32(ReadStreamBlock(stream, offset, 4, message), 0);
}

void WriteStreamBlock(com::IStream& stream, uint64_t offset, std::span<const uint8_t> bytes,
                      const char* seekMessage, const char* writeMessage) {
  if (!SeekTo(stream, offset)) FailDocPatch(seekMessage);
  uint32_t written = 0;
  if (com::FAILED(stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written)) ||
      written != bytes.size()) {
    FailDocPatch(writeMessage);
  }
}

uint64_t AppendStreamBlock(com::IStream& stream, std::span<const uint8_t> bytes, const char* seekMessage,
                           const char* writeMessage) {
  const uint64_t end = StreamSizeOf(stream, seekMessage);
  WriteStreamBlock(stream, end, bytes, seekMessage, writeMessage);
  return end;
}

}  // namespace vlmx
