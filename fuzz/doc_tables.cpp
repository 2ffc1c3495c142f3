// Fuzzes the binary document patcher's table reader and run pass on a compound file held in
// memory. The input is a u32 length n, then n bytes of the "WordDocument" stream, then the table
// stream (given as both "0Table" and "1Table").
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "module/capture/doc_binary_patcher.h"
#include "module/capture/doc_patch_error.h"
#include "platform/com/storage/structured_storage.h"

namespace {

constexpr com::STGM kMode = com::STGM_CREATE | com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE;
constexpr uint32_t kColours[8] = {3, 0xB72B, 0xF38F, 0, 0, 0xD3DF, 0x977B, 0};
constexpr uint32_t kLimits[8] = {0x9777, 0xD3DB, 0xF393, 4, 0, 0xF38B, 0xB727, 0};

void AddStream(com::IStorage& storage, const char16_t* name, const uint8_t* data, size_t size) {
  com::Ptr<com::IStream> stream;
  VLMX_FUZZ_CHECK(storage.CreateStream(name, kMode, 0, 0, stream.Out()) == com::S_OK);
  VLMX_FUZZ_CHECK(stream->Write(data, static_cast<uint32_t>(size), nullptr) == com::S_OK);
}

uint64_t StreamSize(com::IStorage& storage, const char16_t* name) {
  com::Ptr<com::IStream> stream;
  VLMX_FUZZ_CHECK(storage.OpenStream(name, nullptr, kMode & ~com::STGM_CREATE, 0, stream.Out()) == com::S_OK);
  com::STATSTG stat;
  stream->Stat(&stat, com::STATFLAG_NONAME);
  return stat.cbSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  uint32_t documentSize = 0;
  std::memcpy(&documentSize, data, 4);
  documentSize = static_cast<uint32_t>(documentSize % (size - 3));
  const uint8_t* document = data + 4;
  const uint8_t* table = document + documentSize;
  const size_t tableSize = size - 4 - documentSize;

  com::Ptr<com::ILockBytes> bytes;
  VLMX_FUZZ_CHECK(com::CreateILockBytesOnMemory(nullptr, 0, bytes.Out()) == com::S_OK);
  com::Ptr<com::IStorage> storage;
  VLMX_FUZZ_CHECK(com::StgCreateDocfileOnILockBytes(bytes.Get(), kMode, 0, storage.Out()) == com::S_OK);
  AddStream(*storage, u"WordDocument", document, documentSize);
  AddStream(*storage, u"0Table", table, tableSize);
  AddStream(*storage, u"1Table", table, tableSize);

  vlmx::DocPatchOptions options;
  options.colours = kColours;
  options.limits = kLimits;
  vlmx::CDocBinaryPatcher patcher;
  try {
    patcher.RunOnStorage(storage, options);
  } catch (const vlmx::DocPatchError&) {
    return 0;
  }
  // A patch appends whole pages to the document and a bin table of 8m + 4 bytes to the table.
  const uint64_t grown = StreamSize(*storage, u"WordDocument") - documentSize;
  VLMX_FUZZ_CHECK(grown > 0 && StreamSize(*storage, u"WordDocument") % 512 == 0);
  const uint64_t pages = (StreamSize(*storage, u"WordDocument") - (documentSize + 511) / 512 * 512) / 512;
  const bool tableOne = documentSize >= 12 && (document[0x0B] & 0x02) != 0;
  VLMX_FUZZ_CHECK(StreamSize(*storage, tableOne ? u"1Table" : u"0Table") == tableSize + 8 * pages + 4);
  return 0;
}
