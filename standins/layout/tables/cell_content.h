// The content of a table cell (or of a header, footer or text box) laid out as one stack of
// lines and nested tables, which a page may cut between any two of them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "standins/layout/input/block.h"
#include "standins/layout/pages/flow_context.h"
#include "standins/layout/pages/page.h"
#include "standins/layout/paragraphs/paragraph_spacing.h"

namespace standins::layout {

/// A line of a paragraph, or a whole nested table, with its place in the stack.
struct StackUnit {
  std::shared_ptr<ParagraphLayout> paragraph;  ///< Null for a nested table.
  uint32_t line = 0;
  std::shared_ptr<TableFragment> table;  ///< A nested table, placed at (0, 0).
  double top = 0;                        ///< From the stack's top, where the unit's own spacing begins.
  double height = 0;                     ///< With the spacing before and after that belongs to the unit.
  double lineTop = 0;                    ///< From the stack's top, the line itself.
};

/// A stack of units in story order.
class ContentStack {
 public:
  /// Lays out `blocks` of `story` at `width` points.
  static ContentStack Build(const std::vector<Block>& blocks, double width, StoryId story,
                            FlowContext& context, Region region = Region::Body);

  const std::vector<StackUnit>& Units() const { return units_; }
  /// Height of units [from, to), from the top of `from` to the bottom of the last.
  double HeightOf(size_t from, size_t to) const;
  double Height() const { return HeightOf(0, units_.size()); }
  /// How many units from `from` fit in `room` points.
  size_t FitCount(size_t from, double room) const;
  /// Page items for units [from, to), with the top of `from` at (`x`, `y`).
  std::vector<PageItem> Emit(size_t from, size_t to, double x, double y) const;
  /// The notes referenced by units [from, to).
  std::vector<int32_t> NotesOf(size_t from, size_t to) const;
  /// The floating objects anchored in units [from, to), for a stack whose unit `from` has its top
  /// at (`x`, `y`) in a column `width` wide on a page of `geometry`, number `page`.
  std::vector<FloatFragment> FloatsOf(size_t from, size_t to, double x, double y, double width,
                                      const PageGeometry& geometry, int32_t page, FlowContext& context) const;

 private:
  void AddParagraph(const ParagraphBlock& block, double width, FlowContext& context);
  void AddTable(const TableBlock& block, double width, FlowContext& context);
  void AddFlattened(const TableBlock& block, double width, FlowContext& context);
  /// The space above the next paragraph's first line: what the one before left and its own.
  double SpaceBefore(const ParagraphProperties& properties) const;

  struct AnchoredFloat {
    FloatObject object;
    size_t unit;  ///< The first line of the anchoring paragraph.
  };

  StoryId story_;
  Region region_ = Region::Body;
  std::vector<StackUnit> units_;
  std::vector<AnchoredFloat> floats_;
  double cursor_ = 0;
  SpacingState pending_;  ///< What the paragraph added last leaves for the next.
};

}  // namespace standins::layout
