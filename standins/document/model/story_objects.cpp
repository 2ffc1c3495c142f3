/*
 * Finds fields, bookmarks, shapes and tables by walking the model, and works out text positions by
 * adding up the lengths of inline items. A paragraph's mark is not among its items, so walks
 * across paragraphs count one more position for it. The results are plain pointers and positions
 * as of the call: an edit to the story can make them stale.
 */
#include "standins/document/model/story_objects.h"

#include <algorithm>
#include <map>

#include "standins/document/model/objects.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"
#include "standins/document/model/table.h"

namespace standins::document {

std::vector<FieldSpan> FieldsOf(const Story& story) {
  std::vector<FieldSpan> fields;
  // Holds indexes into `fields`, not pointers, because the vector may move its elements as it
  // grows. Marks are paired by the object they share, so nested fields need no stack, and a
  // separator or end whose begin was not met is ignored.
  std::map<const InlineObject*, size_t> open;
  int32_t position = 0;
  for (int32_t i = 0; i < story.ParagraphCount(); ++i) {
    const Paragraph& paragraph = *story.ParagraphAt(i);
    for (const Inline& item : paragraph.items) {
      if (item.kind == InlineKind::FieldBegin) {
        open[item.object] = fields.size();
        // The end starts out equal to the begin, so a field whose end mark is never found has an
        // empty code.
        fields.push_back({static_cast<Field*>(item.object), position, -1, position});
      } else if (item.kind == InlineKind::FieldSeparate || item.kind == InlineKind::FieldEnd) {
        const auto found = open.find(item.object);
        if (found != open.end()) {
          (item.kind == InlineKind::FieldSeparate ? fields[found->second].separate
                                                  : fields[found->second].end) = position;
          if (item.kind == InlineKind::FieldEnd) open.erase(found);
        }
      }
      position += item.Length();
    }
    position += 1;
  }
  return fields;
}

std::u16string FieldCode(const Story& story, const FieldSpan& span) {
  // With begin 10 and separator 17 the code is [11, 17): the begin mark itself takes one position
  // and is skipped.
  const int32_t codeEnd = span.separate >= 0 ? span.separate : span.end;
  return story.Text(span.begin + 1, codeEnd);
}

std::u16string FieldKeyword(std::u16string_view code) {
  const size_t start = code.find_first_not_of(u" \t");
  if (start == std::u16string_view::npos) return {};
  // A backslash also ends the word, so "page\* MERGEFORMAT" gives "PAGE". Only ASCII letters are
  // upper-cased.
  const size_t end = code.find_first_of(u" \t\\", start);
  std::u16string word(
      code.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
  for (char16_t& c : word) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return word;
}

int32_t PositionOf(const Paragraph& home, const InlineObject* object, InlineKind kind) {
  const Story* story = home.GetStory();
  if (!story) return -1;
  int32_t offset = 0;
  for (const Inline& item : home.items) {
    // Both tests are needed, because several marks can point at one object, as a field's begin,
    // separator and end do.
    if (item.object == object && item.kind == kind) return story->StartOf(home) + offset;
    offset += item.Length();
  }
  return -1;
}

std::pair<int32_t, int32_t> BookmarkRange(const Bookmark& bookmark) {
  const int32_t start =
      bookmark.startHome ? PositionOf(*bookmark.startHome, &bookmark, InlineKind::BookmarkStart) : -1;
  const int32_t end =
      bookmark.endHome ? PositionOf(*bookmark.endHome, &bookmark, InlineKind::BookmarkEnd) : start;
  // A missing end, or one that comes before the start, gives an empty range at the start. A
  // missing start shows as -1 in the first value.
  return {start, std::max(start, end)};
}

std::vector<Shape*> ShapesOf(const Story& story) {
  std::vector<Shape*> shapes;
  for (int32_t i = 0; i < story.ParagraphCount(); ++i) {
    for (const Inline& item : story.ParagraphAt(i)->items) {
      if (item.kind == InlineKind::Shape) shapes.push_back(static_cast<Shape*>(item.object));
    }
  }
  return shapes;
}

std::vector<Shape*> ShapesNear(const Story& story, int32_t start, int32_t end) {
  std::vector<Shape*> shapes;
  const Location first = story.Locate(start);
  if (first.paragraph == nullptr) return shapes;
  // An empty span at 7 gets stop 8, so the paragraph holding position 7 is still searched. A
  // negative start counts as 0, as it does in Locate.
  const int32_t stop = std::max(end, std::max(0, start) + 1);
  for (int32_t i = story.IndexOf(*first.paragraph); i < story.ParagraphCount(); ++i) {
    const Paragraph& paragraph = *story.ParagraphAt(i);
    if (story.StartOf(paragraph) >= stop) break;
    for (const Inline& item : paragraph.items) {
      if (item.kind == InlineKind::Shape) shapes.push_back(static_cast<Shape*>(item.object));
    }
  }
  return shapes;
}

int32_t MarkerUnitsBefore(const Paragraph& paragraph, int32_t offset) {
  int32_t markers = 0, start = 0;
  for (const Inline& item : paragraph.items) {
    if (start >= offset) break;
    const int32_t length = item.Length();
    // A marker that straddles the offset counts in part: after 3 units of text, a 5-unit marker
    // adds 3 for offset 6.
    if (item.IsMarker()) markers += std::min(length, offset - start);
    start += length;
  }
  return markers;
}

std::vector<Table*> TablesOf(const BlockContainer& container) {
  std::vector<Table*> tables;
  for (const Block& block : container.blocks) {
    if (const auto* table = std::get_if<std::unique_ptr<Table>>(&block)) tables.push_back(table->get());
    if (const auto* control = std::get_if<BlockControl>(&block)) {
      // Tables inside a block-level content control are listed in the control's place, at whatever
      // depth controls nest. Cells are not entered.
      for (Table* inner : TablesOf(*control->content)) tables.push_back(inner);
    }
  }
  return tables;
}

}  // namespace standins::document
