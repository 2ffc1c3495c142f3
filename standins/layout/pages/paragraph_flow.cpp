#include "standins/layout/pages/paragraph_flow.h"

#include <algorithm>

#include "standins/layout/fields/page_numbers.h"
#include "standins/layout/floats/float_fragments.h"
#include "standins/layout/paragraphs/paragraph_builder.h"
#include "standins/layout/paragraphs/paragraph_decorations.h"
#include "standins/layout/tables/cell_content.h"

namespace standins::layout {
namespace {

// Widow and orphan control keeps at least this many lines of a paragraph together on a page.
constexpr size_t kLinesKeptTogether = 2;

double LineHeightWithInsets(const ParagraphLayout& layout, size_t line) {
  double height = layout.lines[line].height;
  if (line == 0) height += layout.insetTop;
  if (line + 1 == layout.lines.size()) height += layout.insetBottom;
  return height;
}

// Height of lines [first, first + count) as placed, with any room left above a line that had to
// move below a floating object.
double SpanHeight(const ParagraphLayout& layout, size_t first, size_t count) {
  const Line& last = layout.lines[first + count - 1];
  double height = last.top + last.height - layout.lines[first].top;
  if (first == 0) height += layout.lines[0].top + layout.insetTop;
  if (first + count == layout.lines.size()) height += layout.insetBottom;
  return height;
}

// The width of a frame that fits its text: the longest line between the paragraph's indents.
double FittedWidth(const ParagraphLayout& layout) {
  constexpr double kNarrowestFrame = 1;
  const ParagraphProperties& properties = layout.properties;
  double text = 0;
  for (const Line& line : layout.lines) text = std::max(text, line.width);
  const double indents =
      properties.startIndent + properties.endIndent + std::max(0.0, properties.firstLineIndent);
  return std::max(kNarrowestFrame, text + indents);
}

bool EndsWithBreak(const Line& line) {
  return line.ending == LineEnd::PageBreak || line.ending == LineEnd::ColumnBreak;
}

}  // namespace

void ParagraphFlow::Place(const ParagraphBlock& source, StoryId story,
                          const std::vector<const ParagraphBlock*>& frameRun) {
  const ParagraphBlock numbered = WithPageNumber(source);
  const ParagraphBlock& block = HasPageNumber(source) ? numbered : source;
  const ParagraphProperties& properties = block.properties;
  if (properties.pageBreakBefore && !flow_.AtColumnTop()) flow_.NextPage(true);
  if (properties.frame) return PlaceInFrame(block, story, frameRun);
  openFrame_.reset();
  flow_.Space(SpaceAbove(properties));
  if (properties.dropCap != DropCap::None) return PlaceDropCap(block, story);
  auto layout = LayOut(block, story, flow_.Y());
  if (!block.floats.empty()) {
    if (!layout->lines.empty() && !flow_.AtColumnTop() && !flow_.Fits(LineHeightWithInsets(*layout, 0), {})) {
      flow_.NextColumn();
    }
    PlaceFloats(block, story, flow_.Y());
    layout = LayOut(block, story, flow_.Y());
  }
  PlaceLines(layout, story);
  spacing_ = SpacingState::After(properties);
  if (!layout->lines.empty()) BreakAfter(layout->lines.back().ending);
}

// The letter stands at the cursor without taking its room: the next paragraph starts level with
// it, and in text its lines beside the letter keep clear of the letter's frame.
void ParagraphFlow::PlaceDropCap(const ParagraphBlock& block, StoryId story) {
  const auto layout = MakeParagraphLayout(block, story, flow_.Width(), context_.fonts, nullptr,
                                          &context_.cache, context_.shapesAhead);
  if (layout->lines.empty()) return;
  const double height = layout->Height();
  if (!flow_.AtColumnTop() && !flow_.Fits(height, {})) flow_.NextColumn();
  const double width = layout->WidestLine();
  const bool inMargin = block.properties->dropCap == DropCap::InMargin;
  const double distance = block.properties->dropCapDistance;
  ParagraphFragment fragment;
  fragment.story = story;
  fragment.paragraph = layout;
  fragment.lineCount = static_cast<uint32_t>(layout->lines.size());
  fragment.region = region_;
  fragment.x = inMargin ? flow_.X() - width - distance : flow_.X();
  fragment.y = flow_.Y() + layout->insetTop + layout->lines[0].top;
  flow_.CurrentPage().body.push_back(PageItem{std::move(fragment)});
  if (!inMargin) flow_.AddExclusions({Exclusion{Rect{flow_.X(), flow_.Y(), width + distance, height}}});
  spacing_ = SpacingState{};
}

void ParagraphFlow::PlaceInFrame(const ParagraphBlock& block, StoryId story,
                                 const std::vector<const ParagraphBlock*>& frameRun) {
  const ParagraphFrame& frame = *block.properties->frame;
  const double boxWidth = FrameTextWidth(block, story, frameRun);
  const auto layout = MakeParagraphLayout(block, story, boxWidth, context_.fonts, nullptr, &context_.cache,
                                          context_.shapesAhead);
  const Rect rect = TextPlaceInFrame(frame, layout->boxWidth, layout->Height());
  ParagraphFragment fragment;
  fragment.story = story;
  fragment.paragraph = layout;
  fragment.lineCount = static_cast<uint32_t>(layout->lines.size());
  fragment.region = region_;
  fragment.x = rect.x;
  fragment.y = rect.y + layout->insetTop + (layout->lines.empty() ? 0 : layout->lines[0].top);
  fragment.decorations = DecorationsOf(fragment);
  flow_.CurrentPage().body.push_back(PageItem{std::move(fragment)});
  PlaceFloats(block, story, rect.y);
  spacing_ = SpacingState{};
}

// A frame that fits its text is as wide as the longest line of all its paragraphs; the paragraphs
// after the first keep the width the first one gave the frame.
double ParagraphFlow::FrameTextWidth(const ParagraphBlock& block, StoryId story,
                                     const std::vector<const ParagraphBlock*>& frameRun) const {
  const ParagraphFrame& frame = *block.properties->frame;
  if (frame.placement.width > 0) return frame.placement.width;
  if (ContinuesOpenFrame(frame)) return openFrame_->rect.width;
  double widest = 0;
  const auto widen = [&](const ParagraphBlock& paragraph) {
    const auto layout = MakeParagraphLayout(paragraph, story, flow_.Width(), context_.fonts, nullptr,
                                            &context_.cache, context_.shapesAhead);
    widest = std::max(widest, FittedWidth(*layout));
  };
  widen(block);
  for (const ParagraphBlock* paragraph : frameRun) {
    if (paragraph != &block) widen(*paragraph);
  }
  return widest;
}

bool ParagraphFlow::ContinuesOpenFrame(const ParagraphFrame& frame) const {
  return openFrame_ && openFrame_->frame == frame && openFrame_->page == flow_.CurrentPageIndex();
}

// The first paragraph of a frame places the frame, as tall as its height rule makes it with that
// paragraph's text; the paragraphs after it in the same frame go below the text before them, and
// text beside keeps clear of them too where they reach past the frame.
Rect ParagraphFlow::TextPlaceInFrame(const ParagraphFrame& frame, double width, double textHeight) {
  const bool continues = ContinuesOpenFrame(frame);
  if (!continues) {
    FloatObject placement = frame.placement;
    placement.width = width;
    placement.height = FrameHeightOf(frame, textHeight);
    const Rect whole =
        PlaceFloat(placement, FloatReference{&flow_.Geometry(), flow_.X(), flow_.Width(), flow_.Y()});
    flow_.AddExclusions(ExclusionsOf(frame.placement, whole));
    openFrame_ = OpenFrame{frame, flow_.CurrentPageIndex(), whole, whole.y};
  }
  const Rect text{openFrame_->rect.x, openFrame_->textBottom, width, textHeight};
  openFrame_->textBottom = text.Bottom();
  const Rect& whole = openFrame_->rect;
  if (continues && (text.Bottom() > whole.Bottom() || text.Right() > whole.Right())) {
    flow_.AddExclusions(ExclusionsOf(frame.placement, text));
  }
  return text;
}

bool ParagraphFlow::HasPageNumber(const ParagraphBlock& block) {
  return std::any_of(block.items.begin(), block.items.end(),
                     [](const InlineItem& item) { return item.field == PageField::PageNumber; });
}

// A page field in the text shows the number of the page the paragraph starts on.
ParagraphBlock ParagraphFlow::WithPageNumber(const ParagraphBlock& block) const {
  if (!HasPageNumber(block)) return {};
  const Page& page = flow_.CurrentPage();
  const auto& sections = context_.input.sections;
  const NumberFormat format = static_cast<size_t>(page.section) < sections.size()
                                  ? sections[static_cast<size_t>(page.section)].numberFormat
                                  : NumberFormat::Decimal;
  ParagraphBlock numbered = block;
  for (InlineItem& item : numbered.items) {
    if (item.field == PageField::PageNumber) item.text = FormatPageNumber(page.number, format);
  }
  return numbered;
}

// The spaces between paragraphs meet as in every story, except that the space after is dropped
// at the top of a column the text flowed onto, and the space before after a natural break.
double ParagraphFlow::SpaceAbove(const ParagraphProperties& properties) const {
  SpaceParts parts = SpaceBetween(spacing_, properties);
  if (flow_.AtColumnTop()) parts.after = 0;
  if (flow_.AfterNaturalBreak()) parts.before = 0;
  return parts.after + parts.before;
}

std::shared_ptr<ParagraphLayout> ParagraphFlow::LayOut(const ParagraphBlock& block, StoryId story,
                                                       double top) const {
  auto layout = MakeParagraphLayout(block, story, flow_.Width(), context_.fonts, nullptr, &context_.cache,
                                    context_.shapesAhead);
  if (!ExclusionFrames::AnyAcross(flow_.Exclusions(), top, layout->Height())) return layout;
  const ExclusionFrames frames(flow_.Exclusions(), flow_.X(), flow_.Width(), top);
  return MakeParagraphLayout(block, story, flow_.Width(), context_.fonts, &frames, nullptr,
                             context_.shapesAhead);
}

void ParagraphFlow::PlaceFloats(const ParagraphBlock& block, StoryId story, double top) {
  for (const FloatObject& object : block.floats) {
    const FloatReference reference{&flow_.Geometry(), flow_.X(), flow_.Width(), top};
    FloatFragment fragment =
        MakeFloatFragment(object, story, region_, reference, flow_.CurrentPageIndex(), context_);
    flow_.AddExclusions(ExclusionsOf(object, fragment.rect));
    flow_.CurrentPage().floats.push_back(std::move(fragment));
  }
}

void ParagraphFlow::PlaceLines(const std::shared_ptr<ParagraphLayout>& layout, StoryId story) {
  const size_t count = layout->lines.size();
  // Each pass places at least one line or moves to a fresh column, where at least one fits.
  for (size_t first = 0; first < count;) {
    const size_t fit = LinesThatFit(*layout, first);
    const bool all = first + fit == count;
    const bool breaks = fit > 0 && EndsWithBreak(layout->lines[first + fit - 1]);
    size_t placed = (all || breaks) ? fit : KeepRules(*layout, first, fit);
    if (placed == 0 && flow_.AtColumnTop()) placed = std::max<size_t>(1, fit);
    if (placed == 0) {
      flow_.NextColumn();
      continue;
    }
    Emit(layout, story, first, placed);
    first += placed;
    if (first < count) {
      const LineEnd ending = layout->lines[first - 1].ending;
      if (ending == LineEnd::PageBreak) {
        flow_.NextPage(true);
      } else if (ending == LineEnd::ColumnBreak) {
        flow_.NextColumn(true);
      } else {
        flow_.NextColumn();
      }
    }
  }
}

size_t ParagraphFlow::LinesThatFit(const ParagraphLayout& layout, size_t first) const {
  std::vector<int32_t> notes;
  size_t fit = 0;
  for (size_t line = first; line < layout.lines.size(); ++line) {
    const double height = SpanHeight(layout, first, line - first + 1);
    const auto& ids = layout.lines[line].noteIds;
    notes.insert(notes.end(), ids.begin(), ids.end());
    if (!flow_.Fits(height, notes)) break;
    ++fit;
    if (EndsWithBreak(layout.lines[line])) break;
  }
  return fit;
}

// Keeps the paragraph whole when asked, and never leaves a single first line at the foot of a
// column or a single last line at the head of the next.
size_t ParagraphFlow::KeepRules(const ParagraphLayout& layout, size_t first, size_t fit) const {
  const ParagraphProperties& properties = layout.properties;
  if (flow_.AtColumnTop()) return fit;
  if (properties.keepLinesTogether && first == 0) return 0;
  if (!properties.widowControl) return fit;
  const size_t count = layout.lines.size();
  if (first == 0 && fit < kLinesKeptTogether && count >= kLinesKeptTogether) return 0;
  if (count - first - fit < kLinesKeptTogether && fit > 0) {
    fit = count - first > kLinesKeptTogether ? count - first - kLinesKeptTogether : 0;
    if (first == 0 && fit < kLinesKeptTogether) return 0;
  }
  return fit;
}

void ParagraphFlow::Emit(const std::shared_ptr<ParagraphLayout>& layout, StoryId story, size_t first,
                         size_t count) {
  ParagraphFragment fragment;
  fragment.story = story;
  fragment.paragraph = layout;
  fragment.firstLine = static_cast<uint32_t>(first);
  fragment.lineCount = static_cast<uint32_t>(count);
  fragment.region = region_;
  fragment.continued = first > 0;
  fragment.continues = first + count < layout->lines.size();
  fragment.x = flow_.X();
  fragment.y = flow_.Y() + (first == 0 ? layout->insetTop + layout->lines[0].top : 0);
  fragment.decorations = DecorationsOf(fragment);
  const double height = SpanHeight(*layout, first, count);
  std::vector<int32_t> notes;
  for (size_t line = first; line < first + count; ++line) {
    notes.insert(notes.end(), layout->lines[line].noteIds.begin(), layout->lines[line].noteIds.end());
  }
  flow_.CurrentPage().body.push_back(PageItem{std::move(fragment)});
  flow_.Take(height, notes);
}

void ParagraphFlow::BreakAfter(LineEnd ending) {
  if (ending == LineEnd::PageBreak) flow_.NextPage(true);
  if (ending == LineEnd::ColumnBreak) flow_.NextColumn(true);
}

}  // namespace standins::layout
