// Chains of linked text boxes: the boxes that continue a first box show the rest of its text.
#pragma once

namespace standins::document {

struct ReadContext;

/// Joins the boxes of each chain in the order of their sequence numbers and gives every box the
/// content of the chain's first box. A chain without a first box keeps boxes without text;
/// a sequence number given twice keeps its first box.
void JoinLinkedTextBoxes(ReadContext& context);

}  // namespace standins::document
