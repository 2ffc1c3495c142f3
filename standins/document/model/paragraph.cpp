/*
 * Measures a paragraph, maps offsets to items and keeps its anchors in place through edits.
 * Offsets count the items' widths from zero, with the closing mark last.
 */
#include "standins/document/model/paragraph.h"

#include "standins/document/model/anchor.h"
#include "standins/document/model/block.h"

namespace standins::document {

Paragraph::~Paragraph() {
  for (Anchor* anchor : anchors_) {
    // Anchors are not owned and may outlive the paragraph, so they are detached here and not
    // deleted.
    anchor->paragraph_ = nullptr;
    anchor->story_ = nullptr;
  }
}

int32_t Paragraph::Length() const {
  // The mark takes one position whatever its kind, though Text() writes two characters for a cell
  // or row mark.
  int32_t length = 1;
  for (const Inline& item : items) length += item.Length();
  return length;
}

std::u16string Paragraph::Text() const {
  std::u16string text;
  for (const Inline& item : items) item.AppendText(text);
  switch (mark) {
    case ParagraphMark::Paragraph:
      text += kParagraphMarkChar;
      break;
    case ParagraphMark::Section:
      text += kPageBreakChar;
      break;
    case ParagraphMark::Cell:
    case ParagraphMark::Row:
      text += kParagraphMarkChar;
      text += kCellMarkChar;
      break;
  }
  return text;
}

int32_t Paragraph::OffsetOfItem(size_t index) const {
  int32_t offset = 0;
  for (size_t i = 0; i < index && i < items.size(); ++i) offset += items[i].Length();
  return offset;
}

std::pair<size_t, int32_t> Paragraph::ItemAt(int32_t offset) const {
  int32_t start = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const int32_t length = items[i].Length();
    // Zero-width items never match, so a boundary offset goes to the next item with width. For
    // widths 3, 0, 2, offset 3 gives item 2 and offset 5 gives `items.size()`, the mark.
    if (offset < start + length) return {i, offset - start};
    start += length;
  }
  return {items.size(), offset - start};
}

Cell* Paragraph::ContainingCell() const { return container_ ? container_->OwningCell() : nullptr; }

void Paragraph::ShiftAnchorsForInsert(int32_t offset, int32_t count) {
  for (Anchor* anchor : anchors_) {
    // An anchor exactly at the insertion point moves only with Gravity::After; otherwise the new
    // text lands behind it.
    if (anchor->offset_ > offset || (anchor->offset_ == offset && anchor->gravity_ == Gravity::After)) {
      anchor->offset_ += count;
    }
  }
}

void Paragraph::ShiftAnchorsForDelete(int32_t from, int32_t to) {
  for (Anchor* anchor : anchors_) {
    // Deleting 4 to 7 moves an anchor from 9 to 6 and pulls one at 5 back to 4.
    if (anchor->offset_ >= to) {
      anchor->offset_ -= to - from;
    } else if (anchor->offset_ > from) {
      anchor->offset_ = from;
    }
  }
}

// `target` must be another paragraph, as its anchor list grows while this one is being walked.
// With `fromOffset` 6 and `shift` 2, an anchor at 8 lands at 4. The anchor's story is left
// unchanged.
void Paragraph::MoveAnchorsTo(Paragraph& target, int32_t fromOffset, int32_t shift) {
  std::vector<Anchor*> staying;
  for (Anchor* anchor : anchors_) {
    if (anchor->offset_ < fromOffset) {
      staying.push_back(anchor);
      continue;
    }
    anchor->paragraph_ = &target;
    anchor->offset_ = anchor->offset_ - fromOffset + shift;
    target.anchors_.push_back(anchor);
  }
  anchors_ = std::move(staying);
}

}  // namespace standins::document
