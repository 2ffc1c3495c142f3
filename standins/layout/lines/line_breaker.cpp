/*
 * Fills one line per call to Next, walking the clusters from where the last line ended and adding
 * up their advances until one no longer fits. On the way it records the last place the line may
 * end, and an overflow rolls the slice back to that record. Tabs take their advance from the stop
 * they reach; behind a right, centre or decimal stop the advance is provisional and shrinks as
 * text follows. The position in the paragraph lives in the breaker, so lines must be asked for in
 * order, until Done.
 */
#include "standins/layout/lines/line_breaker.h"

#include <algorithm>
#include <optional>

#include "standins/layout/lines/tab_resolver.h"

namespace standins::layout {
namespace {

// Widths are compared with this slack, so rounding never pushes a word that fits to the next line.
constexpr double kFitTolerance = 0.01;

}  // namespace

// A right, centre or decimal tab whose advance shrinks as text follows it.
struct LineBreaker::PendingTab {
  size_t slot = 0;    ///< Index into the slice's advances.
  double startX = 0;  ///< Where the tab starts, from the line's start.
  double stop = 0;    ///< Where the stop is, from the line's start.
  TabAlignment alignment = TabAlignment::Right;
  double following = 0;  ///< Width of the text after the tab.
  // Stops growing at the first '.' or ',', which is itself not counted, so the separator starts at
  // the stop.
  double beforeDecimal = 0;
  bool decimalSeen = false;

  // With a right tab from 20 to a stop at 100, 30 points of text leave an advance of 50. Text
  // wider than the gap gives 0, never a negative advance.
  double Advance() const {
    double aligned = following;
    if (alignment == TabAlignment::Center) aligned = following / 2;
    if (alignment == TabAlignment::Decimal) aligned = beforeDecimal;
    return std::max(0.0, stop - startX - aligned);
  }
};

// The line being filled: its slice, the width so far and the last place it may end.
struct LineBreaker::State {
  LineSlice slice;
  double x = 0;
  // Trails `x` while spaces are being added and catches up at the next cluster that is not a
  // space.
  double content = 0;
  std::optional<PendingTab> pending;
  struct Break {
    int32_t cluster = -1;
    double content = 0;
    double pendingAdvance = 0;
    size_t tabs = 0;
  } lastBreak;

  // The break lies before `cluster`, so this must run before that cluster changes the width, the
  // tabs or the pending advance.
  void RememberBreak(int32_t cluster) {
    lastBreak = {cluster, content, pending ? slice.advances[pending->slot] : 0, slice.tabs.size()};
  }
  void RestoreBreak() {
    slice.end = lastBreak.cluster;
    slice.advances.resize(static_cast<size_t>(lastBreak.cluster - slice.first));
    slice.tabs.resize(lastBreak.tabs);
    // The pending tab may itself lie past the break, in which case its slot has just been cut off.
    if (pending && pending->slot < slice.advances.size())
      slice.advances[pending->slot] = lastBreak.pendingAdvance;
    content = lastBreak.content;
  }
};

// Keeps references, so the three arguments must outlive the breaker.
LineBreaker::LineBreaker(const ShapedParagraph& shaped, const std::vector<InlineItem>& items,
                         const ParagraphProperties& properties)
    : shaped_(shaped), items_(items), properties_(properties) {}

LineSlice LineBreaker::Next(const LineFrame& frame) {
  State state;
  state.slice.first = state.slice.end = next_;
  state.slice.frame = frame;
  // Done waits for this, so a paragraph without clusters still gets one line.
  first_ = false;
  markLineOwed_ = false;
  const int32_t count = static_cast<int32_t>(shaped_.clusters.size());
  for (int32_t i = next_; i < count; ++i) {
    const ShapedCluster& cluster = shaped_.clusters[i];
    if (i > state.slice.first && shaped_.breaks[cluster.textStart] != BreakOpportunity::None)
      state.RememberBreak(i);
    if (cluster.kind == ClusterKind::Break) {
      state.slice.advances.push_back(0);
      state.slice.end = i + 1;
      state.slice.ending = EndingOfBreak(i);
      state.slice.width = state.content;
      next_ = i + 1;
      // The next call then finds no clusters and returns an empty line that ends the paragraph.
      markLineOwed_ = next_ == count && state.slice.ending == LineEnd::LineBreak;
      return std::move(state.slice);
    }
    double advance = cluster.advance;
    if (cluster.kind == ClusterKind::Tab) {
      state.pending.reset();
      advance = AdvanceOfTab(i, state, frame);
    } else {
      // Runs before the fit test because it may lower `state.x`: text behind a pending tab first
      // uses up the tab's room.
      Follow(state, advance, i);
    }
    const double reach = state.x + advance;
    // Spaces may run past the edge without wrapping. The first cluster is taken however wide it
    // is, so a call with clusters left always moves on.
    if (cluster.kind != ClusterKind::Space && reach > frame.width + kFitTolerance && i > state.slice.first) {
      if (state.lastBreak.cluster > state.slice.first) {
        state.RestoreBreak();
      } else {
        state.slice.end = i;
      }
      state.slice.ending = LineEnd::Wrapped;
      state.slice.width = state.content;
      next_ = state.slice.end;
      return std::move(state.slice);
    }
    state.slice.advances.push_back(advance);
    state.x = reach;
    if (cluster.kind != ClusterKind::Space) state.content = state.x;
    state.slice.end = i + 1;
  }
  next_ = count;
  state.slice.ending = LineEnd::Paragraph;
  state.slice.width = state.content;
  return std::move(state.slice);
}

// Stops are measured from the column's edge and `x` from the line's start. With a line start of 36
// and `x` 50, the column is 86; a left stop at 108 becomes target 72, an advance of 22.
double LineBreaker::AdvanceOfTab(int32_t cluster, State& state, const LineFrame& frame) const {
  const double column = frame.start + state.x;
  const TabStop stop = NextTabStop(properties_, column, state.slice.first == 0);
  state.slice.tabs.push_back({cluster, stop.leader});
  const double target = std::min(stop.position - frame.start, frame.width);
  if (stop.alignment == TabAlignment::Left || target <= state.x) return std::max(0.0, target - state.x);
  // The slot is the current size because Next pushes this tab's advance right after.
  state.pending = PendingTab{state.slice.advances.size(), state.x, target, stop.alignment};
  return state.pending->Advance();
}

// Text after a right, centre or decimal tab pulls the tab's advance in until it is used up.
void LineBreaker::Follow(State& state, double advance, int32_t cluster) const {
  if (!state.pending) return;
  PendingTab& pending = *state.pending;
  const double before = state.slice.advances[pending.slot];
  pending.following += advance;
  if (!pending.decimalSeen) {
    const char16_t unit = shaped_.text.units[shaped_.clusters[cluster].textStart];
    pending.decimalSeen = unit == u'.' || unit == u',';
    if (!pending.decimalSeen) pending.beforeDecimal += advance;
  }
  const double after = pending.Advance();
  state.slice.advances[pending.slot] = after;
  // Moves `x` back by what the tab gave up, so adding the cluster's own advance leaves
  // right-aligned text ending at the stop.
  state.x += after - before;
  if (after <= 0) state.pending.reset();
}

// The three kinds of break share one cluster kind, so the item has to tell them apart.
LineEnd LineBreaker::EndingOfBreak(int32_t cluster) const {
  const InlineItem& item = items_[shaped_.text.itemOf[shaped_.clusters[cluster].textStart]];
  if (item.kind == InlineKind::PageBreak) return LineEnd::PageBreak;
  if (item.kind == InlineKind::ColumnBreak) return LineEnd::ColumnBreak;
  return LineEnd::LineBreak;
}

}  // namespace standins::layout
