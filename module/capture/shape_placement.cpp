/*
 * Builds the placement record of one shape at a time and files it under the narrow form of the
 * shape's identifier. The two collectors read the alignment and the wrap type or range limits from
 * Word, then look for the character that stands for the shape in the anchor paragraph's text. Only
 * a found marker leads on to the test of what follows it. The occurrence number comes from the
 * caller, which has to count shapes in text order and by the same marker that is searched for
 * here.
 */
#include "module/capture/shape_placement.h"

#include "module/capture/scan_records.h"
#include "module/capture/scan_text.h"
#include "module/capture/word_information.h"
#include "module/include/errors/swallow.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/shapes.h"

namespace vlmx {

namespace {

// The caller numbers shapes of these types apart from the others of a paragraph, so its own type
// test has to choose the same ones.
bool IsInlineObjectCharacterType(word::WdInlineShapeType type) {
  const int32_t value = static_cast<int32_t>(type);
  return value == 1 || value == 4;
}

int32_t CountOccurrences(std::u16string_view text, std::u16string_view needle) {
  int32_t count = 0;
  for (size_t at = text.find(needle); at != std::u16string_view::npos; at = text.find(needle, at + 1))
    ++count;
  return count;
}

bool IsSegmentFiller(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\x07'; }

// The first record filed under a key stays; a repeated identifier changes nothing.
void FileRecord(TaggingContext& context, std::u16string_view identifier, const WordShapeRecord& record) {
  context.m_mapShapeRecords.try_emplace(NarrowScanKey(identifier), record);
}

}  // namespace

int32_t PageIndexOf(const word::Range& range) {
  const int32_t page = InformationInt(range, word::WdInformation::ActiveEndPageNumber);
  return page > 0 && page != kWordUndefined ? page - 1 : -1;
}

void CollectFloatingShapeInfo(TaggingContext& context, std::u16string_view identifier,
                              const word::Shape& shape, const word::Paragraph& anchor, int32_t occurrence) {
  WordShapeRecord record;
  record.paragraphAlignment = static_cast<int32_t>(anchor.Alignment());
  record.wrapType = static_cast<int32_t>(shape.WrapFormat().Type());
  const word::Range range = anchor.Range();
  // With another wrap type, or with inline shapes in the same paragraph, the search is skipped and
  // the record keeps its initial marker position and page.
  if (range && record.wrapType == static_cast<int32_t>(word::WdWrapType::Inline) &&
      range.InlineShapes().Count() == 0) {
    FindShapeMarkerPosition(range, record.markerPosition, occurrence, kShapeMarker);
    record.pageIndex = PageIndexOf(shape.Anchor());
  }
  if (range && record.markerPosition >= 0) {
    // The check below can only raise the flag to 1, so it has to start from 0.
    record.lastInSegment = 0;
    IsMarkerLastInSegment(range, record.markerPosition, record.lastInSegment, kShapeMarker);
  }
  FileRecord(context, identifier, record);
}

void CollectInlineShapeInfo(TaggingContext& context, std::u16string_view identifier,
                            const word::InlineShape& shape, const word::Paragraph& anchor,
                            int32_t occurrence) {
  Swallow(ErrorKinds::Com, "CollectInlineShapeInfo", [&] {
    WordShapeRecord record;
    const word::Range range = anchor.Range();
    const word::Range shapeRange = shape.Range();
    record.rangeStart = shapeRange.Start();
    record.rangeEnd = shapeRange.End();
    record.paragraphAlignment = static_cast<int32_t>(anchor.Alignment());
    const std::u16string_view marker =
        IsInlineObjectCharacterType(shape.Type()) ? kObjectCharacterMarker : kShapeMarker;
    if (range.ShapeRange().Count() == 0) {
      FindShapeMarkerPosition(range, record.markerPosition, occurrence, marker);
      record.pageIndex = PageIndexOf(shapeRange);
    }
    if (record.markerPosition >= 0) {
      record.lastInSegment = 0;
      IsMarkerLastInSegment(range, record.markerPosition, record.lastInSegment, marker);
    }
    FileRecord(context, identifier, record);
  });
}

void FindShapeMarkerPosition(const word::Range& range, int32_t& position, int32_t occurrence,
                             std::u16string_view marker) {
  Swallow(ErrorKinds::Com, "FindShapeMarkerPosition", [&] {
    const int32_t objects = range.InlineShapes().Count() + range.ShapeRange().Count();
    const std::u16string text = range.Text();
    // A slash typed as text, as in "and/or", makes the two numbers differ, and a marker can then
    // no longer be matched to a shape by counting.
    if (CountOccurrences(text, marker) != objects) return;
    size_t at = text.find(marker);
    // For "a/b/" with two objects and occurrence 2, the first search gives 1 and the next one,
    // starting at 2, gives 3. The result is an offset into this text, not a document position.
    for (int32_t n = 1; n < occurrence && at != std::u16string::npos; ++n)
      at = text.find(marker, at + marker.size());
    if (at != std::u16string::npos) position = static_cast<int32_t>(at);
  });
}

void IsMarkerLastInSegment(const word::Range& range, int32_t position, int32_t& flag,
                           std::u16string_view marker) {
  const std::u16string text = range.Text();
  const size_t from = std::min(text.size(), static_cast<size_t>(position) + marker.size());
  const size_t next = text.find_first_of(u"/\x01", from);
  const size_t end = next == std::u16string::npos ? text.size() : next;
  // For "/\t\r" and position 0 this tests offsets 1 and 2 and the flag is set. A space is no
  // filler, so "/ \r" leaves the flag alone.
  for (size_t i = from; i < end; ++i)
    if (!IsSegmentFiller(text[i])) return;
  flag = 1;
}

}  // namespace vlmx
