/*
 * Gives the captured paragraphs their parents and types, main text first and notes after.
 * PlaceMainText walks the elements and Word's paragraphs side by side and hands each pair to
 * MainTextPlacement, which asks the tables for a cell, then either places the paragraph directly
 * or passes it to the list grouping. Tables and lists carry state from one paragraph to the next,
 * so the walk has to follow text order.
 */
#include "module/capture/paragraph_places.h"

#include <algorithm>
#include <string>
#include <vector>

#include "module/capture/list_grouping.h"
#include "module/capture/main_text_tables.h"
#include "module/capture/note_paragraphs.h"
#include "module/capture/story_paragraphs.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/table_elements.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

/// The element table of the main text's paragraphs.
constexpr size_t kMainTextTable = 0;
/// Outline levels below this one are headings; deeper levels than the last heading type share it.
constexpr int32_t kDeepestHeadingType = 6;

// Level 3 gives "H3" and level 8 gives "H6"; body text, outside levels 1 to 9, gives an empty
// string.
std::u16string HeadingType(word::WdOutlineLevel level) {
  const int32_t value = static_cast<int32_t>(level);
  if (value < static_cast<int32_t>(word::WdOutlineLevel::Level1) ||
      value > static_cast<int32_t>(word::WdOutlineLevel::Level9))
    return {};
  return u"H" + std::u16string(1, static_cast<char16_t>(u'0' + std::min(value, kDeepestHeadingType)));
}

/// Whether the paragraph holds nothing but its mark. Such a paragraph prints nothing, so it
/// leaves a list that goes on after it whole.
bool HoldsOnlyItsMark(const word::Range& range) {
  const std::u16string text = range.Text();
  return text.empty() || text == std::u16string(1, kParagraphMark);
}

/// What the walk does with one paragraph of the main text.
class MainTextPlacement {
 public:
  MainTextPlacement(DocPrepContext& context, const word::Document& document)
      : tables_(document.Tables(), context.mainTextTables), lists_(context) {}

  void Place(CParagraph& element, const word::Paragraph& paragraph) {
    const word::Range range = paragraph.Range();
    // Asked even for a paragraph that already has a parent, so that the table it lies in is built
    // all the same.
    CCell* cell = tables_.CellAt(range.Start());
    if (element.m_parent != nullptr) return lists_.End();
    const std::u16string heading = HeadingType(paragraph.OutlineLevel());
    const word::ListFormat list = range.ListFormat();
    const word::WdListType kind = list.ListType();
    if (kind == word::WdListType::NoNumbering) {
      if (!HoldsOnlyItsMark(range)) lists_.End();
      // The cell is null outside the tables, which leaves the element without a parent.
      element.m_parent = cell;
      if (!heading.empty()) element.SetTypeName(heading);
      return;
    }
    lists_.AddItem(element, list.ListLevelNumber(), cell);
    ListItemState& item = element.EditListItem();
    item.listType = static_cast<int32_t>(kind);
    item.labelCharacters = list.ListString().size();
    // AddItem has typed the element itself "LI", so the heading type of a numbered heading is kept
    // here, for the item's body.
    item.bodyTypeName = heading.empty() ? u"P" : heading;
  }

 private:
  MainTextTables tables_;
  ListGrouping lists_;
};

void PlaceMainText(DocPrepContext& context, const word::Document& document) {
  const std::vector<CParagraph*> elements = ParagraphsByStoryIndex(*context.elementTables.at(kMainTextTable));
  if (elements.empty()) return;
  MainTextPlacement placement(context, document);
  const word::Paragraphs paragraphs = document.StoryRanges().Item(word::WdStoryType::MainText).Paragraphs();
  // Each paragraph is placed under its own Swallow, so a Word error in one leaves the rest to be
  // placed; an error in stepping to the next paragraph still passes out.
  word::Paragraph paragraph = paragraphs.Item(1);
  for (size_t i = 0; i < elements.size() && static_cast<bool>(paragraph); ++i, paragraph = paragraph.Next())
    if (elements[i] != nullptr)
      Swallow(ErrorKinds::Com, "PlaceParagraphElements", [&] { placement.Place(*elements[i], paragraph); });
}

}  // namespace

void PlaceParagraphElements(DocPrepContext& context, const word::Document& document) {
  // Without this test the at() in PlaceMainText would throw on an empty vector.
  if (context.elementTables.empty()) return;
  PlaceMainText(context, document);
  GroupNoteParagraphs(context, document);
}

}  // namespace vlmx
