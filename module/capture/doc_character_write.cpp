// Writing the coloured runs back: new character pages at the end of the "WordDocument" stream,
// a new character bin table at the end of the table stream, and the FIB pointed at it. The old
// pages and table stay in the file, no longer referenced.
#include <vector>

#include "module/capture/doc_bin_table.h"
#include "module/capture/doc_binary_patcher.h"
#include "module/capture/doc_bytes.h"
#include "module/capture/doc_chpx_pages.h"
#include "module/capture/doc_fib.h"
#include "module/capture/doc_patch_error.h"
#include "module/capture/doc_stream_io.h"
#include "platform/com/storage/storage_interfaces.h"

namespace vlmx {
namespace {

namespace message = doc_patch_message;

std::vector<uint8_t> U32Bytes(uint32_t value) {
  std::vector<uint8_t> bytes(4);
  doc_bytes::PutU32(bytes, 0, value);
  return bytes;
}

}  // namespace

// Pads the stream with zeros to a whole page and returns the number of the page after it.
uint32_t CDocBinaryPatcher::PadDocumentStream() {
  const uint64_t size = StreamSizeOf(*documentStream_, message::kStreamSeek);
  const uint64_t padding = (doc_fib::kPageSize - size % doc_fib::kPageSize) % doc_fib::kPageSize;
  if (padding != 0) {
    AppendStreamBlock(*documentStream_, std::vector<uint8_t>(padding, 0), message::kStreamSeek,
                      message::kStreamWrite);
  }
  return static_cast<uint32_t>((size + padding) / doc_fib::kPageSize);
}

void CDocBinaryPatcher::WriteCharacterRuns(const std::vector<CharRunRecord>& runs, uint32_t firstPage) {
  const ChpxPages pages = BuildChpxPages(runs);
  for (const ChpxPage& page : pages.pages) {
    AppendStreamBlock(*documentStream_, page, message::kStreamSeek, message::kStreamWrite);
  }
  const std::vector<uint8_t> binTable = SerializeBinTable(pages.starts, firstPage);
  const uint64_t fc = AppendStreamBlock(*tableStream_, binTable, message::kStreamSeek, message::kStreamWrite);
  WriteStreamBlock(*documentStream_, doc_fib::kFcPlcfBteChpx, U32Bytes(static_cast<uint32_t>(fc)),
                   message::kStreamSeek, message::kStreamWrite);
  WriteStreamBlock(*documentStream_, doc_fib::kLcbPlcfBteChpx,
                   U32Bytes(static_cast<uint32_t>(binTable.size())), message::kStreamSeek,
                   message::kStreamWrite);
}

void CDocBinaryPatcher::CommitStreams() {
  if (com::FAILED(documentStream_->Commit(com::STGC_DEFAULT)) ||
      com::FAILED(tableStream_->Commit(com::STGC_DEFAULT))) {
    FailDocPatch(message::kStreamCommit);
  }
}

}  // namespace vlmx
