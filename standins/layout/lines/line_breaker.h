// Fits a shaped paragraph's clusters into lines, one line at a time, with tabs resolved.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/lines/line.h"
#include "standins/layout/lines/line_frame.h"
#include "standins/layout/paragraphs/paragraph_properties.h"
#include "standins/layout/shaping/shaped_paragraph.h"

namespace standins::layout {

/// A tab on a line and the stop it went to.
struct PlacedTab {
  int32_t cluster = 0;
  TabLeader leader = TabLeader::None;
};

/// The clusters of one line, with the advance of each as placed on the line.
struct LineSlice {
  int32_t first = 0;  ///< First cluster.
  int32_t end = 0;    ///< Just after the last.
  LineFrame frame;
  double width = 0;              ///< Content width, trailing spaces left out.
  std::vector<double> advances;  ///< For clusters [first, end).
  std::vector<PlacedTab> tabs;
  LineEnd ending = LineEnd::Paragraph;
};

/// Breaks lines greedily at the allowed opportunities; a word wider than the line is cut between
/// clusters, so no text is lost.
class LineBreaker {
 public:
  LineBreaker(const ShapedParagraph& shaped, const std::vector<InlineItem>& items,
              const ParagraphProperties& properties);

  /// Whether every cluster has been placed on a line, and the paragraph mark too: a line break
  /// that ends the paragraph leaves the mark a line of its own.
  bool Done() const {
    return next_ >= static_cast<int32_t>(shaped_.clusters.size()) && !first_ && !markLineOwed_;
  }
  /// The next line within `frame`.
  LineSlice Next(const LineFrame& frame);

 private:
  struct PendingTab;
  struct State;

  double AdvanceOfTab(int32_t cluster, State& state, const LineFrame& frame) const;
  void Follow(State& state, double advance, int32_t cluster) const;
  LineEnd EndingOfBreak(int32_t cluster) const;

  const ShapedParagraph& shaped_;
  const std::vector<InlineItem>& items_;
  const ParagraphProperties& properties_;
  int32_t next_ = 0;
  bool first_ = true;
  bool markLineOwed_ = false;
};

}  // namespace standins::layout
