// Checked reads and writes of the patcher on the document's streams: every size and offset
// comes from the file, so each is held against the stream's size before anything is allocated.
// A failure throws the DocPatchError message the caller names.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace com {
class IStream;
}

namespace vlmx {

/// The stream's size; throws `message` when it cannot be found.
uint64_t StreamSizeOf(com::IStream& stream, const char* message);

/// `count` bytes at `offset`; throws `message` when they do not all lie in the stream.
std::vector<uint8_t> ReadStreamBlock(com::IStream& stream, uint64_t offset, uint64_t count,
                                     const char* message);

/// A u16 or u32 at `offset`; throws `message` when it does not lie in the stream.
uint16_t ReadStreamU16(com::IStream& stream, uint64_t offset, const char* message);
uint32_t ReadStreamU32(com::IStream& stream, uint64_t offset, const char* message);

/// Writes bytes at `offset`; throws `seekMessage` or `writeMessage`.
void WriteStreamBlock(com::IStream& stream, uint64_t offset, std::span<const uint8_t> bytes,
                      const char* seekMessage, const char* writeMessage);

/// Appends bytes at the end and returns the offset where they begin.
uint64_t AppendStreamBlock(com::IStream& stream, std::span<const uint8_t> bytes, const char* seekMessage,
                           const char* writeMessage);

}  // namespace vlmx
