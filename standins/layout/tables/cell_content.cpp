/*
 * Lays blocks out into one flat list of units, paragraph lines and whole nested tables, so that a
 * page cut is just a pair of indices. Building runs top to bottom: a running cursor gives each
 * unit its offsets from the stack's top, and the space after a paragraph is held back until the
 * next block settles how much of it counts. Measuring, fitting and emitting then only read those
 * offsets, less the top of the range's first unit. A built stack can therefore be cut at different
 * places without a new layout.
 */
#include "standins/layout/tables/cell_content.h"

#include <algorithm>

#include "standins/layout/floats/float_fragments.h"
#include "standins/layout/paragraphs/paragraph_builder.h"
#include "standins/layout/paragraphs/paragraph_decorations.h"
#include "standins/layout/tables/table_flow.h"

namespace standins::layout {

ContentStack ContentStack::Build(const std::vector<Block>& blocks, double width, StoryId story,
                                 FlowContext& context, Region region) {
  ContentStack stack;
  stack.story_ = story;
  stack.region_ = region;
  for (const Block& block : blocks) {
    if (const ParagraphBlock* paragraph = block.Paragraph()) stack.AddParagraph(*paragraph, width, context);
    if (const TableBlock* table = block.Table()) stack.AddTable(*table, width, context);
  }
  // As in HTML, an automatic space after the last paragraph has nothing to keep apart.
  if (!stack.units_.empty() && !stack.pending_.automatic) stack.units_.back().height += stack.pending_.after;
  return stack;
}

void ContentStack::AddParagraph(const ParagraphBlock& block, double width, FlowContext& context) {
  auto layout =
      MakeParagraphLayout(block, story_, width, context.fonts, nullptr, &context.cache, context.shapesAhead);
  // The paragraph's lines are not in the list yet, so its size is the index the first line will
  // get: after three units, the float is tied to unit 3.
  for (const FloatObject& object : block.floats) floats_.push_back(AnchoredFloat{object, units_.size()});
  // Worked out before any line is added, because it depends on what the block above left in
  // `pending_` and on whether the stack is still empty.
  const double before = SpaceBefore(layout->properties) + layout->insetTop;
  const size_t count = layout->lines.size();
  for (size_t i = 0; i < count; ++i) {
    StackUnit unit;
    unit.paragraph = layout;
    unit.line = static_cast<uint32_t>(i);
    unit.top = cursor_;
    if (i == 0) {
      cursor_ += before;
    }
    unit.lineTop = cursor_;
    cursor_ += layout->lines[i].height;
    // The bottom inset counts with the last line, which therefore fits only where the inset fits
    // too.
    if (i + 1 == count) cursor_ += layout->insetBottom;
    unit.height = cursor_ - unit.top;
    units_.push_back(std::move(unit));
  }
  // This space is not in the cursor yet; the next block adds it, or `Build` adds it to the last
  // unit.
  pending_ = SpacingState::After(layout->properties);
}

// The first paragraph of a stack has its automatic space before dropped, as HTML drops the
// margin of a cell's first child.
double ContentStack::SpaceBefore(const ParagraphProperties& properties) const {
  SpaceParts parts = SpaceBetween(pending_, properties);
  if (units_.empty() && properties.autoSpaceBefore) parts.before = 0;
  return parts.after + parts.before;
}

namespace {

// Tables nested deeper than this are set as their paragraphs, one after another, so that no
// input can exhaust the stack and no text is lost.
constexpr int32_t kDeepestNesting = 40;
// One count per thread, because the depth that matters is that of the thread's own call stack.
thread_local int32_t nesting = 0;

// Counts a table while it is being laid out and takes the count back on return or exception. A
// copy would take it back twice.
struct NestingGuard {
  NestingGuard() { ++nesting; }
  ~NestingGuard() { --nesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

}  // namespace

// Walks nested tables with a list of its own instead of recursion, so depth costs heap and not
// call stack. The list points into `block`, which must stay unchanged meanwhile.
void ContentStack::AddFlattened(const TableBlock& block, double width, FlowContext& context) {
  std::vector<const std::vector<Block>*> pending;
  // Pushed backwards because the loop below takes from the back: cells A, B, C go in as C, B, A,
  // and A comes out first.
  for (auto row = block.rows.rbegin(); row != block.rows.rend(); ++row) {
    for (auto cell = row->cells.rbegin(); cell != row->cells.rend(); ++cell) pending.push_back(&cell->blocks);
  }
  while (!pending.empty()) {
    const std::vector<Block>& blocks = *pending.back();
    pending.pop_back();
    std::vector<const std::vector<Block>*> inner;
    for (const Block& child : blocks) {
      if (const ParagraphBlock* paragraph = child.Paragraph()) AddParagraph(*paragraph, width, context);
      if (const TableBlock* table = child.Table()) {
        for (const TableRow& row : table->rows) {
          for (const TableCell& cell : row.cells) inner.push_back(&cell.blocks);
        }
      }
    }
    pending.insert(pending.end(), inner.rbegin(), inner.rend());
  }
}

void ContentStack::AddTable(const TableBlock& block, double width, FlowContext& context) {
  // Tested before the guard counts this table: with 40 already open on this thread, the next one
  // is flattened.
  if (nesting >= kDeepestNesting) return AddFlattened(block, width, context);
  const NestingGuard guard;
  StackUnit unit;
  unit.top = cursor_;
  cursor_ += pending_.after;
  // The space is now part of the table's unit; left pending, it would be added again below the
  // table.
  pending_ = SpacingState{};
  unit.lineTop = cursor_;
  unit.table = LayOutWholeTable(block, width, story_, context);
  cursor_ += unit.table->rect.height;
  unit.height = cursor_ - unit.top;
  units_.push_back(std::move(unit));
}

double ContentStack::HeightOf(size_t from, size_t to) const {
  if (from >= to || from >= units_.size()) return 0;
  const StackUnit& last = units_[std::min(to, units_.size()) - 1];
  // For units with tops 0, 18 and 30 and heights 18, 12 and 20, the range [1, 3) is 30 + 20 - 18 =
  // 32 high.
  return last.top + last.height - units_[from].top;
}

// Gives 0 when even the first unit is too tall, so a caller that must advance has to force it. The
// 0.01 absorbs rounding: 36 points still fit in 35.995.
size_t ContentStack::FitCount(size_t from, double room) const {
  size_t to = from;
  while (to < units_.size() && HeightOf(from, to + 1) <= room + 0.01) ++to;
  return to - from;
}

std::vector<int32_t> ContentStack::NotesOf(size_t from, size_t to) const {
  std::vector<int32_t> notes;
  for (size_t i = from; i < to && i < units_.size(); ++i) {
    if (units_[i].paragraph == nullptr) continue;
    const auto& ids = units_[i].paragraph->lines[units_[i].line].noteIds;
    notes.insert(notes.end(), ids.begin(), ids.end());
  }
  return notes;
}

std::vector<FloatFragment> ContentStack::FloatsOf(size_t from, size_t to, double x, double y, double width,
                                                  const PageGeometry& geometry, int32_t page,
                                                  FlowContext& context) const {
  std::vector<FloatFragment> placed;
  const double base = from < units_.size() ? units_[from].top : 0;
  for (const AnchoredFloat& anchored : floats_) {
    // A float goes with its paragraph's first line only, so a paragraph cut across pages places it
    // once.
    if (anchored.unit < from || anchored.unit >= to || anchored.unit >= units_.size()) continue;
    const FloatReference reference{&geometry, x, width, y + units_[anchored.unit].lineTop - base};
    placed.push_back(MakeFloatFragment(anchored.object, story_, region_, reference, page, context));
  }
  return placed;
}

std::vector<PageItem> ContentStack::Emit(size_t from, size_t to, double x, double y) const {
  std::vector<PageItem> items;
  const double base = from < units_.size() ? units_[from].top : 0;
  for (size_t i = from; i < to && i < units_.size();) {
    const StackUnit& unit = units_[i];
    if (unit.table != nullptr) {
      // The unit's table stays at (0, 0) for later calls, so a copy is moved into place.
      PageItem item{std::make_shared<TableFragment>(*unit.table)};
      Translate(item, x, y + unit.lineTop - base);
      items.push_back(std::move(item));
      ++i;
      continue;
    }
    ParagraphFragment fragment;
    fragment.story = story_;
    fragment.paragraph = unit.paragraph;
    fragment.region = region_;
    fragment.firstLine = unit.line;
    fragment.x = x;
    fragment.y = y + unit.lineTop - base;
    fragment.continued = unit.line > 0;
    // Lines of one layout that follow on: an equal paragraph right after shares the layout.
    while (i < to && i < units_.size() && units_[i].paragraph == unit.paragraph &&
           units_[i].line == unit.line + fragment.lineCount) {
      ++fragment.lineCount;
      ++i;
    }
    fragment.continues = fragment.firstLine + fragment.lineCount < unit.paragraph->lines.size();
    fragment.decorations = DecorationsOf(fragment);
    items.push_back(PageItem{std::move(fragment)});
  }
  return items;
}

}  // namespace standins::layout
