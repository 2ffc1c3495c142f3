// Where fields, notes, bookmarks, comments and shapes stand in a story's positions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/document/model/inline.h"

namespace standins::document {

class BlockContainer;
class Bookmark;
class Field;
class Paragraph;
class Shape;
class Story;
class Table;

/// A field's marks; `separate` is -1 for a field without a result (a ruby's EQ).
struct FieldSpan {
  Field* field = nullptr;
  int32_t begin = 0, separate = -1, end = 0;
};

/// The story's fields in document order (by their begin), nested ones included.
std::vector<FieldSpan> FieldsOf(const Story& story);
/// The code of a field: the text between its begin and its separator (or end).
std::u16string FieldCode(const Story& story, const FieldSpan& span);
/// The first word of a code, upper-cased ("HYPERLINK", "PAGE", "EQ").
std::u16string FieldKeyword(std::u16string_view code);
/// Position of the item of `kind` that points at `object`, in `home` (its paragraph); -1 if absent.
int32_t PositionOf(const Paragraph& home, const InlineObject* object, InlineKind kind);
/// The range a bookmark covers: [start, end).
std::pair<int32_t, int32_t> BookmarkRange(const Bookmark& bookmark);
/// The shapes of a story in document order (members of groups not included).
std::vector<Shape*> ShapesOf(const Story& story);
/// The shapes held by the paragraphs that overlap [start, end) (the paragraph at `start` when the
/// span is empty), in document order: the candidates of a range's shapes, found without walking the
/// whole story.
std::vector<Shape*> ShapesNear(const Story& story, int32_t start, int32_t end);
/// Text positions of marker runs in `paragraph` before `offset`; the layout, which gives marker runs
/// no room, maps offsets through it.
int32_t MarkerUnitsBefore(const Paragraph& paragraph, int32_t offset);
/// The tables of a container in document order, without the tables nested in their cells.
std::vector<Table*> TablesOf(const BlockContainer& container);

}  // namespace standins::document
