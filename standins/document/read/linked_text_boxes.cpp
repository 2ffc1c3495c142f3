/*
 * Puts the text boxes gathered in the read context into their chains. The list is sorted by part,
 * chain and sequence, so that a chain is one unbroken range; the ranges are then linked one after
 * another, and the list is emptied at the end.
 */
#include "standins/document/read/linked_text_boxes.h"

#include <algorithm>
#include <tuple>

#include "standins/document/model/shape.h"
#include "standins/document/read/read_context.h"

namespace standins::document {
namespace {

bool SameChain(const LinkedTextBox& a, const LinkedTextBox& b) {
  return a.part == b.part && a.chain == b.chain;
}

bool ChainOrder(const LinkedTextBox& a, const LinkedTextBox& b) {
  return std::tie(a.part, a.chain, a.sequence) < std::tie(b.part, b.chain, b.sequence);
}

/// Links the boxes [first, last) of one chain, sorted by sequence, behind its first box.
void JoinChain(std::vector<LinkedTextBox>::iterator first, std::vector<LinkedTextBox>::iterator last) {
  if (first->sequence != 0 || first->shape->textBox == nullptr) return;
  Shape* previous = first->shape;
  for (auto box = std::next(first); box != last; ++box) {
    // A repeated number is passed over and `previous` stays put: 0, 1, 1, 2 links the 0, the first
    // 1 and the 2. A box that already has content is passed over too.
    if (box->sequence == std::prev(box)->sequence || box->shape->textBox != nullptr) continue;
    box->shape->textBox = first->shape->textBox;
    box->shape->previousLinked = previous;
    previous->nextLinked = box->shape;
    previous = box->shape;
  }
}

}  // namespace

void JoinLinkedTextBoxes(ReadContext& context) {
  std::vector<LinkedTextBox>& boxes = context.linkedTextBoxes;
  // The sort must be stable, so that among equal sequence numbers the box gathered first comes
  // first.
  std::stable_sort(boxes.begin(), boxes.end(), ChainOrder);
  for (auto first = boxes.begin(); first != boxes.end();) {
    auto last = std::find_if_not(first, boxes.end(),
                                 [&](const LinkedTextBox& box) { return SameChain(box, *first); });
    JoinChain(first, last);
    first = last;
  }
  boxes.clear();
}

}  // namespace standins::document
