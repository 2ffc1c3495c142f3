/*
 * Finds paragraphs and owning cells through nested blocks. Containers own their blocks, while
 * links back to owners and parents are plain pointers.
 */
#include "standins/document/model/block.h"

#include "standins/document/model/block_walk.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/table.h"

namespace standins::document {

BlockContainer::BlockContainer(ContainerOwner owner, void* owning) : owner_(owner), owning_(owning) {}

// Defined here because destroying the blocks needs the complete Paragraph and Table types, which
// the header only declares.
BlockContainer::~BlockContainer() = default;

Cell* BlockContainer::OwningCell() const {
  if (owner_ == ContainerOwner::Cell) return static_cast<Cell*>(owning_);
  // A control is looked through by way of its parent, so a control within a control in a cell
  // still yields that cell.
  if (owner_ == ContainerOwner::Control && parent_) return parent_->OwningCell();
  return nullptr;
}

Paragraph& BlockContainer::AppendParagraph(std::unique_ptr<Paragraph> paragraph) {
  paragraph->container_ = this;
  // Taken before the move empties the pointer; it stays valid when the block list grows, since the
  // paragraph is held on the heap.
  Paragraph& appended = *paragraph;
  blocks.emplace_back(std::move(paragraph));
  return appended;
}

Paragraph* BlockContainer::FirstParagraph() const {
  Paragraph* first = nullptr;
  // Stops early: the visitor records only the first paragraph it meets.
  ForEachParagraph(*this, [&](Paragraph& paragraph) {
    if (!first) first = &paragraph;
  });
  return first;
}

Paragraph* BlockContainer::LastParagraph() const {
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
    if (auto* paragraph = std::get_if<std::unique_ptr<Paragraph>>(&*block)) return paragraph->get();
    if (auto* table = std::get_if<std::unique_ptr<Table>>(&*block)) return (*table)->LastParagraph();
    if (auto* control = std::get_if<BlockControl>(&*block)) {
      // A control without paragraphs does not end the search, which goes on to the block before
      // it, as it does for raw blocks.
      if (Paragraph* last = control->content->LastParagraph()) return last;
    }
  }
  return nullptr;
}

}  // namespace standins::document
