#include "module/capture/doc_drawing_text_boxes.h"

#include <optional>

#include "module/capture/doc_bytes.h"

namespace vlmx {
namespace {

constexpr size_t kRecordHeaderSize = 8;
constexpr uint16_t kContainerVersion = 0xF;
constexpr uint16_t kShapeRecord = 0xF00A;     // OfficeArtFSP
constexpr uint16_t kPropertyRecord = 0xF00B;  // OfficeArtFOPT
constexpr size_t kPropertySize = 6;
constexpr uint16_t kComplexProperty = 0x8000;
constexpr uint16_t kPropertyIdMask = 0x3FFF;
constexpr uint16_t kTextIdProperty = 0x0080;  // lTxid
// The drawing group label byte that precedes each OfficeArtDgContainer.
constexpr size_t kDrawingLabelSize = 1;

struct RecordHeader {
  uint16_t version = 0;
  uint16_t type = 0;
  uint64_t end = 0;  ///< Where the record's content ends.
};

RecordHeader HeaderAt(std::span<const uint8_t> drawing, uint64_t at) {
  const auto offset = static_cast<size_t>(at);
  return RecordHeader{static_cast<uint16_t>(doc_bytes::U16(drawing, offset) & 0xF),
                      doc_bytes::U16(drawing, offset + 2),
                      at + kRecordHeaderSize + doc_bytes::U32(drawing, offset + 4)};
}

// The text id among a property table's simple properties; the complex data after them is not
// entered.
std::optional<uint32_t> FindTextId(std::span<const uint8_t> drawing, uint64_t at, uint64_t end) {
  uint64_t complexData = 0;
  for (; at + kPropertySize + complexData <= end; at += kPropertySize) {
    const uint16_t id = doc_bytes::U16(drawing, static_cast<size_t>(at));
    const uint32_t value = doc_bytes::U32(drawing, static_cast<size_t>(at) + 2);
    if ((id & kComplexProperty) != 0) complexData += value;
    if ((id & kPropertyIdMask) == kTextIdProperty) return value;
  }
  return std::nullopt;
}

}  // namespace

std::vector<uint32_t> ReadDrawingTextBoxes(std::span<const uint8_t> drawing) {
  std::vector<uint32_t> boxes;
  const uint64_t size = drawing.size();
  if (size < kRecordHeaderSize) return boxes;
  uint64_t at = HeaderAt(drawing, 0).end + kDrawingLabelSize;  // past the OfficeArtDggContainer
  if (!doc_bytes::Fits(at, kRecordHeaderSize, size)) return boxes;
  const uint64_t firstDrawingEnd = HeaderAt(drawing, at).end;
  at += kRecordHeaderSize;
  bool inHeaderDrawing = false;
  while (at < size && size - at > kRecordHeaderSize) {
    const RecordHeader record = HeaderAt(drawing, at);
    if (record.type == kPropertyRecord) {
      const uint64_t end = record.end < size ? record.end : size;
      if (const auto id = FindTextId(drawing, at + kRecordHeaderSize, end)) boxes.push_back((*id >> 16) - 1);
    }
    const bool stepInto =
        record.type != kShapeRecord && record.type != kPropertyRecord && record.version == kContainerVersion;
    at = stepInto ? at + kRecordHeaderSize : record.end;
    if (!inHeaderDrawing && at >= firstDrawingEnd) {
      at += kDrawingLabelSize;
      inHeaderDrawing = true;
    }
  }
  return boxes;
}

}  // namespace vlmx
