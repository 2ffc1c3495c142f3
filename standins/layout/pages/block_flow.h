// Places the blocks of a story in the body's flow, keeping paragraphs with the blocks that
// follow them where they ask for it.
#pragma once

#include <vector>

#include "standins/layout/input/block.h"
#include "standins/layout/pages/body_flow.h"
#include "standins/layout/pages/flow_context.h"
#include "standins/layout/pages/paragraph_flow.h"

namespace standins::layout {

/// Places paragraphs and tables in order.
class BlockFlow {
 public:
  BlockFlow(BodyFlow& flow, FlowContext& context, Region region)
      : flow_(flow), context_(context), region_(region), paragraphs_(flow, context, region) {}

  /// Places `blocks` of `story` at the cursor.
  void Place(const std::vector<Block>& blocks, StoryId story);

 private:
  void KeepChainTogether(const std::vector<Block>& blocks, size_t first, StoryId story);
  double HeightOfStart(const Block& block, StoryId story) const;

  BodyFlow& flow_;
  FlowContext& context_;
  Region region_;
  ParagraphFlow paragraphs_;
};

}  // namespace standins::layout
