/*
 * Finds the bounds of a text unit around a position and walks a position by whole units.
 * MoveByUnits repeats single steps, each worked out from the place the last one reached, and a
 * step that yields nothing or stays put ends the walk. Paragraph, cell and table bounds come from
 * the story model, line bounds from the line helpers, and words from a character scan within one
 * paragraph. Positions are offsets into one story, and forward steps stop at its last insertion
 * point.
 */
#include "standins/word/range/units.h"

#include <algorithm>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/document/model/table.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"
#include "standins/word/range/line_places.h"
#include "standins/word/tables/table_places.h"

namespace standins::word {
namespace {

using ::word::WdUnits;

/// Where one step forward or back lands, or nothing at an end of the story.
using Step = std::optional<int32_t>;

int32_t ParagraphStart(const document::Story& story, int32_t position) {
  const document::Location at = story.Locate(position);
  return position - at.offset;
}

Step NextParagraph(const document::Story& story, int32_t position) {
  const document::Location at = story.Locate(position);
  const document::Paragraph* next = story.Next(*at.paragraph);
  if (next == nullptr) return std::nullopt;
  return story.StartOf(*next);
}

// From inside a paragraph this lands on its own start; from a start it goes to the paragraph
// before. With paragraphs starting at 0 and 6, position 8 gives 6, 6 gives 0, and 0 gives nothing.
Step PreviousParagraph(const document::Story& story, int32_t position) {
  const int32_t start = ParagraphStart(story, position);
  if (start < position) return start;
  if (start == 0) return std::nullopt;
  return ParagraphStart(story, start - 1);
}

// Everything above U+007F counts as part of a word, so accented letters and the halves of a
// surrogate pair do not split one.
bool IsWordCharacter(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'\'' ||
         c == u'_' || c > 0x7F;
}

/// [start, end) of the word around `position` within its paragraph: a run of word characters
/// or one other character, with the spaces after it.
std::pair<int32_t, int32_t> WordAround(const document::Story& story, int32_t position) {
  const document::Location at = story.Locate(position);
  const int32_t paragraphStart = position - at.offset;
  const std::u16string text = story.Text(paragraphStart, paragraphStart + at.paragraph->Length());
  const auto size = static_cast<int32_t>(text.size());
  // An offset at or past the paragraph's length is pulled back to its last unit, which keeps the
  // indexing below within the text. This relies on a paragraph having at least one unit.
  int32_t start = std::min(at.offset, size - 1), end = start + 1;
  if (IsWordCharacter(text[static_cast<size_t>(start)])) {
    while (start > 0 && IsWordCharacter(text[static_cast<size_t>(start - 1)])) --start;
    while (end < size && IsWordCharacter(text[static_cast<size_t>(end)])) ++end;
  }
  while (end < size - 1 && text[static_cast<size_t>(end)] == u' ') ++end;
  return {paragraphStart + start, paragraphStart + std::min(end, at.paragraph->Length())};
}

Step NextCell(const document::Story& story, int32_t position) {
  const document::Paragraph& paragraph = *story.Locate(position).paragraph;
  const document::Table* table = InnermostTableOf(paragraph);
  if (table == nullptr) return std::nullopt;
  // Takes the first cell in CellsOf order that starts after the position; from the last cell the
  // step lands at the table's end.
  for (document::Cell* cell : CellsOf(*table)) {
    const int32_t start = CellExtent(story, *cell).first;
    if (start > position) return start;
  }
  return TableExtent(story, *table).second;
}

// Inside a table the step leaves the outermost one, nested tables included; outside, it goes to
// the start of the next paragraph that lies in a table, or nowhere if none follows.
Step AfterTable(const document::Story& story, int32_t position) {
  const document::Table* table = OutermostTableOf(*story.Locate(position).paragraph);
  if (table != nullptr) return TableExtent(story, *table).second;
  for (Step next = NextParagraph(story, position); next; next = NextParagraph(story, *next)) {
    if (InnermostTableOf(*story.Locate(*next).paragraph) != nullptr) return next;
  }
  return std::nullopt;
}

// Sections divide only the main story, so other stories have no step. The landing place is the end
// of the section's last paragraph, where the next section starts.
Step NextSection(const document::Document& model, const document::Story& story, int32_t position) {
  if (&story != &model.Main()) return std::nullopt;
  const size_t index = model.SectionIndexAt(position);
  const auto& sections = model.Sections();
  if (index + 1 >= sections.size() || sections[index].lastParagraph == nullptr) return std::nullopt;
  const document::Paragraph& last = *sections[index].lastParagraph;
  return story.StartOf(last) + last.Length();
}

Step StepForward(DocumentState& document, const document::Story& story, int32_t position, int32_t unit) {
  const int32_t limit = LastInsertionPoint(story);
  if (position >= limit) return std::nullopt;
  Step next;
  switch (static_cast<WdUnits>(unit)) {
    case WdUnits::Character:
      next = position + 1;
      break;
    case WdUnits::Word:
      next = WordAround(story, position).second;
      break;
    case WdUnits::Sentence:
    case WdUnits::Paragraph:
      next = NextParagraph(story, position);
      break;
    case WdUnits::Line:
      next = LineAfter(document, story, position);
      break;
    case WdUnits::Cell:
    case WdUnits::Item:
      next = NextCell(story, position);
      break;
    case WdUnits::Table:
      next = AfterTable(story, position);
      break;
    case WdUnits::Section:
      next = NextSection(document.Model(), story, position);
      break;
    case WdUnits::Story:
      next = limit;
      break;
    default:
      Fail(kValueOutOfRange, "the unit cannot be moved by");
  }
  // A unit can end past the last insertion point: in a story of length 10 a word ending at 10 is
  // cut back to 9, before the final mark.
  if (next) next = std::min(*next, limit);
  return next;
}

Step StepBack(DocumentState& document, const document::Story& story, int32_t position, int32_t unit) {
  if (position <= 0) return std::nullopt;
  switch (static_cast<WdUnits>(unit)) {
    case WdUnits::Character:
      return position - 1;
    case WdUnits::Word:
      return WordAround(story, position - 1).first;
    case WdUnits::Line:
      return LineBefore(document, story, position);
    case WdUnits::Story:
      return 0;
    default:
      return PreviousParagraph(story, position);
  }
}

}  // namespace

int32_t LastInsertionPoint(const document::Story& story) { return std::max(0, story.Length() - 1); }

UnitMove MoveByUnits(DocumentState& document, const document::Story& story, int32_t position, int32_t unit,
                     int32_t count) {
  UnitMove move{position, 0};
  const int32_t steps = count < 0 ? -count : count;
  for (int32_t i = 0; i < steps; ++i) {
    const Step next = count > 0 ? StepForward(document, story, move.position, unit)
                                : StepBack(document, story, move.position, unit);
    // Steps that do not advance are not counted. In a story of length 10, moving 5 characters from
    // 7 reaches 9 and reports 2; a count of 0 leaves the position and reports 0.
    if (!next || *next == move.position) break;
    move.position = *next;
    move.moved += count > 0 ? 1 : -1;
  }
  return move;
}

std::pair<int32_t, int32_t> UnitAround(DocumentState& document, const document::Story& story,
                                       int32_t position, int32_t unit) {
  switch (static_cast<WdUnits>(unit)) {
    case WdUnits::Character:
      // At the story's end the range is empty instead of reaching past it.
      return {position, std::min(position + 1, story.Length())};
    case WdUnits::Word:
      return WordAround(story, position);
    case WdUnits::Story:
      return {0, story.Length()};
    case WdUnits::Line:
      return LineAround(document, story, position);
    case WdUnits::Cell: {
      const document::Cell* cell = story.Locate(position).paragraph->ContainingCell();
      if (cell == nullptr) Fail(kCommandFailed, "the span is not in a table");
      return CellExtent(story, *cell);
    }
    case WdUnits::Table: {
      const document::Table* table = InnermostTableOf(*story.Locate(position).paragraph);
      if (table == nullptr) Fail(kCommandFailed, "the span is not in a table");
      return TableExtent(story, *table);
    }
    // Sentences, sections and units without a case of their own get the whole paragraph that holds
    // the position.
    default: {
      const document::Location at = story.Locate(position);
      const int32_t start = position - at.offset;
      return {start, start + at.paragraph->Length()};
    }
  }
}

}  // namespace standins::word
