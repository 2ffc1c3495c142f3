// Places paragraphs in the body's flow: spacing, floating objects, lines cut at column ends with
// widow and orphan control, and manual breaks.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/pages/body_flow.h"
#include "standins/layout/pages/flow_context.h"
#include "standins/layout/paragraphs/paragraph_spacing.h"

namespace standins::layout {

/// Places paragraphs one after another.
class ParagraphFlow {
 public:
  ParagraphFlow(BodyFlow& flow, FlowContext& context, Region region)
      : flow_(flow), context_(context), region_(region) {}

  /// Places `block` of `story` at the cursor. Where it is the first paragraph of a text frame,
  /// `frameRun` holds it and the paragraphs after it that stand in the same frame.
  void Place(const ParagraphBlock& block, StoryId story,
             const std::vector<const ParagraphBlock*>& frameRun = {});
  /// The spacing between the last paragraph and whatever comes next; tables reset it.
  SpacingState& Spacing() { return spacing_; }
  /// The paragraph's lines at the current column width, as far as floating objects allow.
  std::shared_ptr<ParagraphLayout> LayOut(const ParagraphBlock& block, StoryId story, double top) const;

 private:
  double SpaceAbove(const ParagraphProperties& properties) const;
  /// Places a drop cap's letter beside the start of the paragraph that follows.
  void PlaceDropCap(const ParagraphBlock& block, StoryId story);
  /// Places a paragraph of a text frame where the frame stands, below the frame's paragraphs
  /// before it; text beside keeps clear of the frame as its wrapping asks.
  void PlaceInFrame(const ParagraphBlock& block, StoryId story,
                    const std::vector<const ParagraphBlock*>& frameRun);
  double FrameTextWidth(const ParagraphBlock& block, StoryId story,
                        const std::vector<const ParagraphBlock*>& frameRun) const;
  bool ContinuesOpenFrame(const ParagraphFrame& frame) const;
  Rect TextPlaceInFrame(const ParagraphFrame& frame, double width, double textHeight);
  static bool HasPageNumber(const ParagraphBlock& block);
  ParagraphBlock WithPageNumber(const ParagraphBlock& block) const;
  void PlaceFloats(const ParagraphBlock& block, StoryId story, double top);
  void PlaceLines(const std::shared_ptr<ParagraphLayout>& layout, StoryId story);
  size_t LinesThatFit(const ParagraphLayout& layout, size_t first) const;
  size_t KeepRules(const ParagraphLayout& layout, size_t first, size_t fit) const;
  void Emit(const std::shared_ptr<ParagraphLayout>& layout, StoryId story, size_t first, size_t count);
  void BreakAfter(LineEnd ending);

  BodyFlow& flow_;
  FlowContext& context_;
  Region region_;
  SpacingState spacing_;
  /// The text frame the paragraph placed last stands in: its paragraphs stack in one frame.
  struct OpenFrame {
    ParagraphFrame frame;
    int32_t page = 0;
    Rect rect;              ///< The whole frame as its first paragraph placed it.
    double textBottom = 0;  ///< Where the frame's next paragraph goes.
  };
  std::optional<OpenFrame> openFrame_;
};

}  // namespace standins::layout
