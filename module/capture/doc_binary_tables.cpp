// Loading the document's tables: bin tables, piece table, story ends, list levels, text boxes.
#include <algorithm>
#include <limits>
#include <optional>

#include "module/capture/doc_binary_patcher.h"
#include "module/capture/doc_bytes.h"
#include "module/capture/doc_drawing_text_boxes.h"
#include "module/capture/doc_fib.h"
#include "module/capture/doc_list_levels.h"
#include "module/capture/doc_patch_error.h"
#include "module/capture/doc_stream_io.h"
#include "platform/com/storage/storage_interfaces.h"

namespace vlmx {
namespace {

namespace message = doc_patch_message;

// Clx entries: a padding byte 0 is followed by the size of what it skips; a Prc (1) holds a
// property list of a u16 size; then the Pcdt (2) with the u32 size of the PlcPcd.
constexpr uint8_t kClxPadding = 0;
constexpr uint8_t kClxPrc = 1;
constexpr uint64_t kTextBoxRecordSize = 22;  // FTXBXS, after each position of a PlcftxbxTxt
constexpr uint32_t kBoxStartTerminator = 0xFFFFFFFF;
constexpr uint64_t kListCountSize = 2;

// The smallest table that holds one more position than entries.
constexpr uint64_t kMinPlcSize = 4;

uint32_t FileOffsetOrFail(PieceCursor& cursor, uint64_t cp) {
  const std::optional<uint32_t> offset = cursor.FileOffset(cp);
  if (!offset) FailDocPatch(message::kStreamRead);
  return *offset;
}

}  // namespace

BinTable CDocBinaryPatcher::ReadBinTable(uint32_t fcOffset, uint32_t lcbOffset) {
  const uint32_t fc = ReadStreamU32(*documentStream_, fcOffset, message::kStreamRead);
  const uint32_t lcb = ReadStreamU32(*documentStream_, lcbOffset, message::kStreamRead);
  if (lcb < kMinPlcSize) FailDocPatch(message::kStreamRead);
  const uint64_t pages = (uint64_t{lcb} - 4) / 8;
  const std::vector<uint8_t> bytes =
      ReadStreamBlock(*tableStream_, fc, BinTableSize(pages), message::kStreamRead);
  return ParseBinTable(bytes, static_cast<size_t>(pages));
}

void CDocBinaryPatcher::ReadPieceTable() {
  com::IStream& table = *tableStream_;
  uint64_t at = ReadStreamU32(*documentStream_, doc_fib::kFcClx, message::kStreamRead);
  const auto kindAt = [&table](uint64_t offset) {
    return ReadStreamBlock(table, offset, 1, message::kStreamRead)[0];
  };
  // Each entry moves the cursor forward, and a read past the stream's end fails: the walk ends.
  while (kindAt(at) == kClxPadding) at += 1 + kindAt(at + 1);
  while (kindAt(at) == kClxPrc) at += 3 + ReadStreamU16(table, at + 1, message::kStreamRead);
  const uint32_t lcb = ReadStreamU32(table, at + 1, message::kStreamRead);
  if (lcb < kMinPlcSize) FailDocPatch(message::kStreamRead);
  const uint64_t pieces = PieceCountOf(lcb);
  const std::vector<uint8_t> bytes = ReadStreamBlock(table, at + 5, lcb, message::kStreamRead);
  tables_.pieces = ParsePieceTable(bytes, static_cast<size_t>(pieces));
}

void CDocBinaryPatcher::ComputeStoryBounds() {
  const std::vector<uint8_t> counts = ReadStreamBlock(*documentStream_, doc_fib::kStoryCounts,
                                                      4 * doc_fib::kCountedStories, message::kStreamRead);
  uint64_t beforeTextBoxes = 0;
  for (int story = 0; story < kTextBoxStory; ++story) beforeTextBoxes += doc_bytes::U32(counts, 4 * story);
  if (beforeTextBoxes > std::numeric_limits<uint32_t>::max()) FailDocPatch(message::kStreamRead);
  tables_.textBoxStoryCp = static_cast<uint32_t>(beforeTextBoxes);
  tables_.ccpTxbx = doc_bytes::U32(counts, 4 * kTextBoxStory);
  if (tables_.pieces.cps.empty()) FailDocPatch(message::kStreamRead);
  PieceCursor cursor(tables_.pieces);
  uint64_t position = tables_.pieces.cps.front();
  for (int story = 0; story < doc_fib::kCountedStories; ++story) {
    const uint32_t count = doc_bytes::U32(counts, 4 * story);
    if (count == 0) {
      tables_.storyEnd[story] = story == 0 ? 0 : tables_.storyEnd[story - 1];
      continue;
    }
    position += count;
    tables_.storyEnd[story] = FileOffsetOrFail(cursor, position);
  }
}

// The first story whose end is at or after the paragraph's end, found by halving the eight
// ends; 8 when there is none.
int CDocBinaryPatcher::StoryOfParagraphEnd(uint32_t end) const {
  int low = 0, high = doc_fib::kCountedStories;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (tables_.storyEnd[middle] < end) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

void CDocBinaryPatcher::StripListLevelColors() {
  const uint32_t fcLists = ReadStreamU32(*documentStream_, doc_fib::kFcPlfLst, message::kStream);
  const uint32_t lcbLists = ReadStreamU32(*documentStream_, doc_fib::kLcbPlfLst, message::kStream);
  const uint32_t fcOverrides = ReadStreamU32(*documentStream_, doc_fib::kFcPlfLfo, message::kStream);
  if (fcLists == 0) return;
  const std::vector<uint8_t> lists = ReadStreamBlock(*tableStream_, fcLists, lcbLists, message::kStreamRead);
  if (lists.size() < kListCountSize) FailDocPatch(message::kCorruptList);
  const int16_t listCount = static_cast<int16_t>(doc_bytes::U16(lists, 0));
  const uint64_t levelStart =
      uint64_t{fcLists} + kListCountSize + kListRecordSize * std::max<int16_t>(listCount, 0);
  if (listCount < 0 || fcOverrides < levelStart) FailDocPatch(message::kCorruptList);
  std::vector<uint8_t> levels =
      ReadStreamBlock(*tableStream_, levelStart, fcOverrides - levelStart, message::kStreamRead);
  const std::span<const uint8_t> records = std::span(lists).subspan(kListCountSize);
  if (ClearListLevelColors(records, static_cast<size_t>(listCount), levels)) {
    WriteStreamBlock(*tableStream_, levelStart, levels, message::kStreamSeek, message::kStreamWrite);
  }
}

void CDocBinaryPatcher::ReadTextBoxes() {
  const uint32_t lcbStarts = ReadStreamU32(*documentStream_, doc_fib::kLcbPlcftxbxTxt, message::kStreamRead);
  if (lcbStarts == 0) return;
  ReadTextBoxStarts();
  const uint32_t fcDrawing = ReadStreamU32(*documentStream_, doc_fib::kFcDggInfo, message::kStream);
  const uint32_t lcbDrawing = ReadStreamU32(*documentStream_, doc_fib::kLcbDggInfo, message::kStream);
  if (lcbDrawing == 0) return;
  tables_.boxByShape =
      ReadDrawingTextBoxes(ReadStreamBlock(*tableStream_, fcDrawing, lcbDrawing, message::kStream));
  std::vector<uint32_t> sorted = tables_.boxByShape;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    FailDocPatch(message::kTextboxParse);
  }
  boxColour_.assign(tables_.boxByShape.size(), 0);
  boxDeferred_.assign(tables_.boxByShape.size(), {});
}

// The file offsets of the text boxes' first characters, from the PlcftxbxTxt, whose positions
// count from the start of story 6.
void CDocBinaryPatcher::ReadTextBoxStarts() {
  const uint32_t fc = ReadStreamU32(*documentStream_, doc_fib::kFcPlcftxbxTxt, message::kStreamRead);
  const uint32_t lcb = ReadStreamU32(*documentStream_, doc_fib::kLcbPlcftxbxTxt, message::kStreamRead);
  if (lcb < kMinPlcSize) FailDocPatch(message::kStreamRead);
  const std::vector<uint8_t> positions = ReadStreamBlock(*tableStream_, fc, lcb, message::kStreamRead);
  const uint64_t count = (uint64_t{lcb} - 4) / (4 + kTextBoxRecordSize) + 1;
  PieceCursor cursor(tables_.pieces);
  for (uint64_t i = 0; i < count; ++i) {
    const uint32_t position = doc_bytes::U32(positions, static_cast<size_t>(4 * i));
    if (position > tables_.ccpTxbx) continue;
    tables_.boxStart.push_back(FileOffsetOrFail(cursor, uint64_t{tables_.textBoxStoryCp} + position));
  }
  tables_.boxStart.push_back(kBoxStartTerminator);
}

}  // namespace vlmx
