/*
 * Turns edits at story positions into changes of paragraph item lists, splitting runs at the edges
 * of a range so that whole items can be handled. InsertText and Delete locate a paragraph, then
 * work through steps that stay within one paragraph, plus SplitParagraph and JoinWithNext. A step
 * changes the content first, then moves anchors and tells the story where lengths or structure
 * changed, and notifies the document last, so observers see that step finished. One call can
 * therefore send several notifications.
 */
#include "standins/document/edit/editor.h"

#include <algorithm>
#include <stdexcept>

#include "standins/document/edit/item_edits.h"
#include "standins/document/model/document.h"

namespace standins::document {
namespace {

bool IsParagraphBlock(const Block& block, const Paragraph& paragraph) {
  const auto* held = std::get_if<std::unique_ptr<Paragraph>>(&block);
  return held && held->get() == &paragraph;
}

/// The index of the block that holds `paragraph` in its container.
size_t BlockIndexOf(const BlockContainer& container, const Paragraph& paragraph) {
  // Blocks are compared by address and nested tables or controls are not entered, so the caller
  // must pass the paragraph's own container.
  for (size_t i = 0; i < container.blocks.size(); ++i) {
    if (IsParagraphBlock(container.blocks[i], paragraph)) return i;
  }
  throw std::invalid_argument("the paragraph is not in its container");
}

// Sections name their last paragraph by plain pointer. A split must move that pointer to the new
// second half, and a join must move it off the paragraph about to be destroyed.
void RepointSections(Document& document, const Paragraph& from, Paragraph& to) {
  for (Section& section : document.Sections()) {
    if (section.lastParagraph == &from) section.lastParagraph = &to;
  }
}

/// Forgets a deleted note or comment: its text leaves its story.
void ForgetObject(Document& document, Inline& item) {
  // The item only points to its object, so dropping the item is not enough: the note's segment
  // must leave the footnote or endnote story, and the back pointers must be cleared.
  if (item.kind == InlineKind::NoteReference) {
    auto* note = static_cast<Note*>(item.object);
    Story* notes = note->kind == NoteKind::Footnote ? document.Footnotes() : document.Endnotes();
    if (notes) notes->RemoveSegment(note);
    note->referenceHome = nullptr;
    note->content = nullptr;
  } else if (item.kind == InlineKind::Shape) {
    static_cast<Shape*>(item.object)->home = nullptr;
  }
}

}  // namespace

void Editor::InsertText(Story& story, int32_t position, std::u16string_view text,
                        std::shared_ptr<const CharacterProperties> properties) {
  if (position < 0 || position >= story.Length())
    throw std::invalid_argument("the position is outside the story");
  if (!properties) properties = std::make_shared<const CharacterProperties>();
  Location at = story.Locate(position);
  if (at.paragraph->mark == ParagraphMark::Row)
    throw std::invalid_argument("text cannot go at the end of a row");
  // Each pass inserts the text up to the next paragraph mark, splits just after it and goes on at
  // offset 0 of the new half. Typing "ab\rcd" at offset 3 inserts "ab" at 3, splits at 5 and
  // inserts "cd" at 0. An empty piece inserts nothing, but its split still happens.
  for (;;) {
    const size_t mark = text.find(kParagraphMarkChar);
    InsertRun(*at.paragraph, at.offset, text.substr(0, mark), properties);
    if (mark == std::u16string_view::npos) return;
    at = {&SplitParagraph(*at.paragraph, at.offset + static_cast<int32_t>(mark)), 0};
    text.remove_prefix(mark + 1);
  }
}

void Editor::InsertRun(Paragraph& paragraph, int32_t offset, std::u16string_view text,
                       const std::shared_ptr<const CharacterProperties>& properties) {
  if (text.empty()) return;
  // The index is that of the first item at the offset, so closing marks there are passed next to
  // put the text outside their range.
  size_t index = SplitItemsAt(paragraph, offset);
  while (index < paragraph.items.size() && ClosesRange(paragraph.items[index])) ++index;
  const bool code = InFieldCode(paragraph, index);
  Inline* before = index > 0 ? &paragraph.items[index - 1] : nullptr;
  // Properties are compared by pointer, not by value: typing on with the same shared object
  // lengthens the run, while an equal copy starts a new one. Field code and field result are kept
  // in separate runs.
  if (before && before->kind == InlineKind::Text && before->properties == properties &&
      before->fieldCode == code) {
    before->text += text;
  } else {
    Inline run;
    run.text = text;
    run.properties = properties;
    run.fieldCode = code;
    InsertItem(paragraph, index, std::move(run));
  }
  paragraph.ShiftAnchorsForInsert(offset, static_cast<int32_t>(text.size()));
  paragraph.GetStory()->LengthChanged(paragraph);
  document_.Notify({ChangeKind::Text, paragraph.GetStory(), &paragraph, !properties->IsMarker()});
}

Paragraph& Editor::SplitParagraph(Paragraph& paragraph, int32_t offset) {
  BlockContainer* container = paragraph.Container();
  if (!container || paragraph.mark == ParagraphMark::Row)
    throw std::invalid_argument("the paragraph cannot be split");
  auto second = std::make_unique<Paragraph>();
  second->properties = paragraph.properties;
  // The second half inherits the mark, so a paragraph that ended a cell still has the cell's mark
  // at its end, and the first half gets an ordinary one.
  second->mark = paragraph.mark;
  second->container_ = container;
  second->story_ = paragraph.story_;
  paragraph.mark = ParagraphMark::Paragraph;
  MoveItems(paragraph, SplitItemsAt(paragraph, offset), *second);
  paragraph.MoveAnchorsTo(*second, offset, 0);
  // The reference is taken before the pointer is moved into the block list; the paragraph itself
  // stays at the same address.
  Paragraph& added = *second;
  const size_t index = BlockIndexOf(*container, paragraph);
  container->blocks.insert(container->blocks.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                           std::move(second));
  RepointSections(document_, paragraph, added);
  paragraph.GetStory()->StructureChanged();
  document_.Notify({ChangeKind::Structure, paragraph.GetStory(), &paragraph, true});
  return added;
}

void Editor::Delete(Story& story, int32_t start, int32_t end) {
  start = std::max(0, start);
  end = std::min(end, story.Length());
  // With "abc" and "def" as paragraphs, deleting [1, 5) first removes "bc", leaving start 1 and
  // end 3. The mark at 1 then joins the two and end becomes 2, and the last pass removes "d",
  // which leaves "aef". Since removed text pulls the rest back, end shrinks while start stays.
  while (start < end) {
    const Location at = story.Locate(start);
    Paragraph& paragraph = *at.paragraph;
    // The last position of a paragraph is its mark, which is left to JoinWithNext.
    const int32_t until = std::min(paragraph.Length() - 1, at.offset + (end - start));
    const int32_t removed = DeleteWithin(paragraph, at.offset, until);
    end -= removed;
    start += (until - at.offset) - removed;  // what could not go (an equation) is stepped over
    // The mark is handled only when it is still inside the range and everything before it has been
    // dealt with.
    if (start >= end || start != story.StartOf(paragraph) + paragraph.Length() - 1) continue;
    if (JoinWithNext(paragraph)) {
      end -= 1;
    } else {
      start += 1;  // a cell, row or section mark, or the story's last mark, stays
    }
  }
}

// Rebuilds the item list without the range [from, to) and returns how many positions went, which
// can be fewer than asked for because an atom covered only in part is kept whole.
int32_t Editor::DeleteWithin(Paragraph& paragraph, int32_t from, int32_t to) {
  if (from >= to) return 0;
  bool affectsLayout = false;
  int32_t removed = 0;
  int32_t start = 0;
  std::vector<Inline> kept;
  for (Inline& item : paragraph.items) {
    const int32_t length = item.Length();
    const int32_t low = std::max(from, start), high = std::min(to, start + length);
    // The running start already points past the item from here on, so the item itself begins at
    // start - length.
    start += length;
    if (high <= low || length == 0 ||
        (item.kind == InlineKind::Atom && (low > start - length || high < start))) {
      kept.push_back(std::move(item));
      continue;
    }
    affectsLayout = affectsLayout || !item.IsMarker();
    removed += high - low;
    // For a run of 4 at offset 0 and a range [2, 5), low is 2 and high is 4, so two characters are
    // erased from index 2 and the run stays.
    if (item.kind == InlineKind::Text && high - low < length) {
      item.text.erase(static_cast<size_t>(low - (start - length)), static_cast<size_t>(high - low));
      kept.push_back(std::move(item));
      continue;
    }
    ForgetObject(document_, item);
  }
  paragraph.items = std::move(kept);
  if (removed == 0) return 0;
  paragraph.ShiftAnchorsForDelete(from, from + removed);
  paragraph.GetStory()->LengthChanged(paragraph);
  document_.Notify({ChangeKind::Text, paragraph.GetStory(), &paragraph, affectsLayout});
  return removed;
}

// Returns false and changes nothing when the mark is not an ordinary one, or when the next block
// is absent or is not a paragraph.
bool Editor::JoinWithNext(Paragraph& paragraph) {
  BlockContainer* container = paragraph.Container();
  if (!container || paragraph.mark != ParagraphMark::Paragraph) return false;
  const size_t index = BlockIndexOf(*container, paragraph);
  if (index + 1 >= container->blocks.size()) return false;
  auto* next = std::get_if<std::unique_ptr<Paragraph>>(&container->blocks[index + 1]);
  if (!next) return false;
  Paragraph& second = **next;
  // Taken before the items move, because the length grows with them; this is the place of the old
  // mark, where the second paragraph's text now begins.
  const int32_t joinAt = paragraph.Length() - 1;
  MoveItems(second, 0, paragraph);
  second.MoveAnchorsTo(paragraph, 0, joinAt);
  paragraph.mark = second.mark;
  RepointSections(document_, second, paragraph);
  // This destroys the second paragraph, so its items, anchors, mark and section pointers must have
  // been taken over before.
  container->blocks.erase(container->blocks.begin() + static_cast<std::ptrdiff_t>(index) + 1);
  paragraph.GetStory()->StructureChanged();
  document_.Notify({ChangeKind::Structure, paragraph.GetStory(), &paragraph, true});
  return true;
}

void Editor::Format(Story& story, int32_t start, int32_t end,
                    const std::function<void(CharacterProperties&)>& change, FormatEffect effect) {
  start = std::max(0, start);
  end = std::min(end, story.Length());
  while (start < end) {
    const Location at = story.Locate(start);
    Paragraph& paragraph = *at.paragraph;
    const int32_t to = std::min(paragraph.Length() - 1, at.offset + (end - start));
    bool affectsLayout = false;
    FormatWithin(paragraph, at.offset, to, change, affectsLayout);
    document_.Notify(
        {ChangeKind::Formatting, &story, &paragraph, affectsLayout, effect == FormatEffect::PaintOnly});
    // Goes to the start of the next paragraph, past the mark, which carries no run to format.
    start += paragraph.Length() - at.offset;
  }
}

void Editor::FormatWithin(Paragraph& paragraph, int32_t from, int32_t to,
                          const std::function<void(CharacterProperties&)>& change, bool& affectsLayout) {
  if (from >= to) return;
  // The order matters: splitting at the later offset adds an item only after first, which stays
  // valid. For one run "abcdef" and the range [2, 4), first is 1 and last is 2, so only "cd" is
  // changed.
  const size_t first = SplitItemsAt(paragraph, from);
  const size_t last = SplitItemsAt(paragraph, to);
  // Maps each old property object to its changed copy, so runs that shared one still share one,
  // and the change is called once for each distinct object. Copying leaves runs outside the range
  // untouched.
  std::vector<std::pair<const CharacterProperties*, std::shared_ptr<const CharacterProperties>>> made;
  for (size_t i = first; i < last; ++i) {
    Inline& item = paragraph.items[i];
    const CharacterProperties* old = item.properties.get();
    auto found = std::find_if(made.begin(), made.end(), [&](const auto& pair) { return pair.first == old; });
    if (found == made.end()) {
      auto changed = std::make_shared<CharacterProperties>(old ? *old : CharacterProperties{});
      change(*changed);
      changed->edited = true;
      // The layout is spared only if the properties were a marker's both before and after the
      // change.
      affectsLayout = affectsLayout || !(old && old->IsMarker() && changed->IsMarker());
      found = made.insert(made.end(), {old, std::move(changed)});
    }
    item.properties = found->second;
  }
  paragraph.GetStory()->LengthChanged(paragraph);
}

void Editor::FormatParagraph(Paragraph& paragraph, const std::function<void(ParagraphProperties&)>& change) {
  change(paragraph.properties);
  paragraph.properties.edited = true;
  paragraph.GetStory()->StructureChanged();  // list labels and sections may depend on it
  document_.Notify({ChangeKind::Formatting, paragraph.GetStory(), &paragraph, true});
}

void Editor::SetParagraphId(Paragraph& paragraph, std::u16string id) {
  paragraph.id = std::move(id);
  document_.Notify({ChangeKind::Identifier, paragraph.GetStory(), &paragraph, false});
}

void Editor::RemoveItem(Paragraph& paragraph, size_t index) {
  if (index >= paragraph.items.size()) throw std::invalid_argument("no such item");
  // Offset and length must be read before the item is erased. A zero-width item moves no anchors.
  const int32_t offset = paragraph.OffsetOfItem(index);
  const int32_t length = paragraph.items[index].Length();
  ForgetObject(document_, paragraph.items[index]);
  paragraph.items.erase(paragraph.items.begin() + static_cast<std::ptrdiff_t>(index));
  if (length > 0) {
    paragraph.ShiftAnchorsForDelete(offset, offset + length);
    paragraph.GetStory()->LengthChanged(paragraph);
  }
  document_.Notify({ChangeKind::Object, paragraph.GetStory(), &paragraph, true});
}

void Editor::SetAlternativeText(Shape& shape, std::u16string text) {
  shape.alternativeText = std::move(text);
  shape.alternativeTextChanged = true;
  // A shape that is in no paragraph is reported with a null story and a null paragraph.
  document_.Notify({ChangeKind::Object, shape.home ? shape.home->GetStory() : nullptr, shape.home, false});
}

}  // namespace standins::document
