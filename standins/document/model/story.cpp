/*
 * Maps positions in a story to paragraphs and back through an index that is rebuilt only when a
 * look-up needs it. Structural edits just mark the index dirty and raise a version number.
 * Look-ups go through EnsureIndex, which walks the segments in order and stamps each paragraph
 * with its slot and its story. A change of length patches the index in place, so typing in a
 * paragraph does not force a rebuild.
 */
#include "standins/document/model/story.h"

#include <algorithm>

#include "standins/document/model/block_walk.h"
#include "standins/document/model/paragraph.h"

namespace standins::document {

Story::Story(Document& document, StoryKind kind) : document_(document), kind_(kind) {}

Story::~Story() = default;

BlockContainer& Story::AddSegment(ContainerOwner owner, void* owning) {
  StructureChanged();
  return *segments_.emplace_back(std::make_unique<BlockContainer>(owner, owning));
}

// Until the next rebuild, index_ still points at paragraphs of the erased segment, so the dirty
// flag must be set before anything looks up a position again.
void Story::RemoveSegment(const void* owning) {
  std::erase_if(segments_, [&](const auto& segment) { return segment->Owning() == owning; });
  StructureChanged();
}

void Story::SortSegments(const std::function<bool(const BlockContainer&, const BlockContainer&)>& before) {
  // The sort is stable: segments that `before` ranks as equal keep their present order.
  std::stable_sort(segments_.begin(), segments_.end(),
                   [&](const auto& a, const auto& b) { return before(*a, *b); });
  StructureChanged();
}

void Story::EnsureIndex() const {
  if (!indexDirty_) return;
  std::vector<Paragraph*> order;
  for (const auto& segment : segments_) {
    ForEachParagraph(*segment, [&](Paragraph& paragraph) { order.push_back(&paragraph); });
  }
  for (size_t i = 0; i < order.size(); ++i) {
    order[i]->slot_ = static_cast<int32_t>(i);
    // LengthChanged compares this back pointer to tell whether the slot belongs to this story's
    // index. The cast is needed because const look-ups trigger the rebuild.
    order[i]->story_ = const_cast<Story*>(this);
  }
  index_.Rebuild(std::move(order));
  indexDirty_ = false;
}

int32_t Story::Length() const {
  EnsureIndex();
  return index_.Total();
}

int32_t Story::ParagraphCount() const {
  EnsureIndex();
  return index_.Count();
}

Paragraph* Story::ParagraphAt(int32_t index) const {
  EnsureIndex();
  return index >= 0 && index < index_.Count() ? index_.At(index) : nullptr;
}

int32_t Story::IndexOf(const Paragraph& paragraph) const {
  EnsureIndex();
  return paragraph.slot_;
}

int32_t Story::StartOf(const Paragraph& paragraph) const {
  EnsureIndex();
  return index_.StartOf(paragraph.slot_);
}

Location Story::Locate(int32_t position) const {
  EnsureIndex();
  // A negative position lands at offset 0 of the first paragraph: -5 looks up slot 0, and its
  // offset of -5 is raised to 0 below.
  const int32_t slot = index_.SlotAt(std::max(0, position));
  if (slot < 0) return {};
  Paragraph* paragraph = index_.At(slot);
  const int32_t offset = std::min(position - index_.StartOf(slot), paragraph->Length());
  return {paragraph, std::max(0, offset)};
}

Paragraph* Story::Next(const Paragraph& paragraph) const { return ParagraphAt(IndexOf(paragraph) + 1); }

Paragraph* Story::Previous(const Paragraph& paragraph) const { return ParagraphAt(IndexOf(paragraph) - 1); }

std::u16string Story::Text(int32_t start, int32_t end) const {
  std::u16string text;
  start = std::max(0, start);
  end = std::min(end, Length());
  if (start >= end) return text;
  // The range is not empty and lies within Length() here, so a paragraph is found.
  const Location first = Locate(start);
  for (int32_t slot = first.paragraph->slot_, at = StartOf(*first.paragraph);
       slot < index_.Count() && at < end; ++slot) {
    const Paragraph& paragraph = *index_.At(slot);
    const int32_t length = paragraph.Length();
    const std::u16string whole = paragraph.Text();
    // Positions map one to one onto the text, except a cell or row mark, which reads as two units.
    const int32_t from = std::max(0, start - at);
    const int32_t to = std::min(length, end - at);
    // A cell paragraph "ab" has length 3 but four units of text. A range that takes in the mark
    // copies up to 4; one that stops before it copies up to 2.
    const int32_t toText = to == length ? static_cast<int32_t>(whole.size()) : to;
    text.append(whole, static_cast<size_t>(from), static_cast<size_t>(toText - from));
    at += length;
  }
  return text;
}

void Story::LengthChanged(const Paragraph& paragraph) {
  // Without a valid slot in this story there is nothing to patch, so the whole index is rebuilt
  // later. The structure version stays as it is, since the paragraph order has not changed.
  if (indexDirty_ || paragraph.slot_ < 0 || paragraph.story_ != this) {
    indexDirty_ = true;
    return;
  }
  index_.SetLength(paragraph.slot_, paragraph.Length());
}

void Story::StructureChanged() {
  indexDirty_ = true;
  ++structureVersion_;
}

}  // namespace standins::document
