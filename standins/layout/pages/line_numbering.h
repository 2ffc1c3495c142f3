// Line numbers: the count of a section's body lines, shown in the margin beside them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "standins/layout/pages/flow_context.h"
#include "standins/layout/pages/page.h"

namespace standins::layout {

/// The story that line numbers are laid out in: none of the document's.
inline constexpr StoryId kLineNumberStory{StoryType::PrimaryHeader, -1};

/// Counts the lines of body paragraphs (not those of tables, frames, notes, headers, footers or
/// text boxes, nor of paragraphs that suppress numbering) and places every countBy-th number
/// right-aligned at the section's distance left of the column, on the line's baseline.
class LineNumberer {
 public:
  explicit LineNumberer(FlowContext& context);

  void Number(std::vector<Page>& pages);

 private:
  void NumberFragment(const ParagraphFragment& fragment, Page& page);
  /// Restarts the count where the section's rule asks for it, before the first line of a page
  /// or of a section.
  void StartCounting(int32_t section, int32_t pageIndex);
  /// The section that holds a position of the main story.
  int32_t SectionAt(Position position) const;
  /// The number as a one-line paragraph, laid out once.
  const std::shared_ptr<ParagraphLayout>& NumberLayout(int32_t number);
  /// The number's fragment with its right edge at `right` and its baseline at `baseline`.
  std::optional<ParagraphFragment> Place(int32_t number, double right, double baseline);

  FlowContext& context_;
  /// The first story position of each section with blocks, with its index.
  std::vector<std::pair<Position, int32_t>> sectionStarts_;
  std::map<int32_t, std::shared_ptr<ParagraphLayout>> numbers_;
  int32_t count_ = 0;
  int32_t section_ = -1;
  int32_t page_ = -1;
};

}  // namespace standins::layout
