/*
 * Counts body lines page by page and puts the numbers beside them as small paragraph fragments.
 * For each counted fragment the section is found from the paragraph's start position, the restart
 * rule is applied, and then each line advances the count. The count, section and page carry over
 * between fragments, so pages and their body items must come in reading order. Number layouts are
 * cached by value and shared by the fragments that show them.
 */
#include "standins/layout/pages/line_numbering.h"

#include <algorithm>
#include <string>

#include "standins/layout/paragraphs/paragraph_builder.h"

namespace standins::layout {
namespace {

/// Wide enough for any number on one line; numbers are placed by their own width.
constexpr double kNumberBoxWidth = 144;

Position StartOfBlock(const Block& block) {
  if (const ParagraphBlock* paragraph = block.Paragraph()) return paragraph->start;
  // A block that is not a paragraph must be a table, since the pointer is used unchecked.
  return block.Table()->start;
}

bool Counted(const ParagraphFragment& fragment) {
  const ParagraphProperties& properties = fragment.paragraph->properties;
  return fragment.story == kMainStory && fragment.region == Region::Body && !properties.suppressLineNumbers &&
         !properties.frame && properties.dropCap == DropCap::None;
}

ParagraphBlock NumberBlock(int32_t number, const TextStyle& style) {
  std::u16string text;
  for (const char digit : std::to_string(number)) text.push_back(static_cast<char16_t>(digit));
  const int32_t length = static_cast<int32_t>(text.size());
  ParagraphBlock block;
  // The end lies one past the digits, leaving a position for the paragraph mark: 42 has length 2
  // and end 3.
  block.end = length + 1;
  block.properties.Edit().markStyle = style;
  InlineItem item;
  item.start = 0;
  item.length = length;
  item.text = std::move(text);
  item.style = style;
  block.items.push_back(std::move(item));
  return block;
}

}  // namespace

LineNumberer::LineNumberer(FlowContext& context) : context_(context) {
  const std::vector<SectionInput>& sections = context.input.sections;
  for (size_t s = 0; s < sections.size(); ++s) {
    // Sections without blocks have no start position, so they get no entry and `SectionAt` passes
    // over them.
    if (!sections[s].blocks.empty())
      sectionStarts_.emplace_back(StartOfBlock(sections[s].blocks.front()), static_cast<int32_t>(s));
  }
}

void LineNumberer::Number(std::vector<Page>& pages) {
  for (Page& page : pages) {
    for (const PageItem& item : page.body) {
      // A table item gives a null fragment here, which keeps the lines in its cells out of the
      // count.
      if (const ParagraphFragment* fragment = item.Paragraph(); fragment != nullptr && Counted(*fragment))
        NumberFragment(*fragment, page);
    }
  }
}

void LineNumberer::NumberFragment(const ParagraphFragment& fragment, Page& page) {
  const int32_t section = SectionAt(fragment.paragraph->start);
  const std::optional<LineNumbering>& numbering =
      context_.input.sections[static_cast<size_t>(section)].lineNumbering;
  // Leaving before `StartCounting` keeps the count and the remembered section as they were, so a
  // section without numbering does not disturb a continuing count.
  if (!numbering) return;
  StartCounting(section, page.index);
  for (size_t line = 0; line < fragment.lineCount; ++line) {
    ++count_;
    // Skipped lines still count: with `countBy` 5 and a first number of 1, the fifth line is the
    // first to show a number.
    if (count_ % numbering->countBy != 0) continue;
    const double baseline = fragment.TopOf(line) + fragment.LineAt(line).baseline;
    if (auto number = Place(count_, fragment.x - numbering->distance, baseline))
      page.lineNumbers.push_back(PageItem{std::move(*number)});
  }
}

void LineNumberer::StartCounting(int32_t section, int32_t pageIndex) {
  // The caller must have checked that the section has line numbering.
  const LineNumbering& numbering = *context_.input.sections[static_cast<size_t>(section)].lineNumbering;
  // The comparisons must come before `section_` and `page_` are overwritten below. A later
  // fragment of the same page and section then finds no change and goes on counting.
  const bool newSection = section != section_;
  const bool newPage = pageIndex != page_;
  const bool first = section_ < 0;
  section_ = section;
  page_ = pageIndex;
  const bool restart = first ||
                       (numbering.restart == LineNumberRestart::NewPage && (newPage || newSection)) ||
                       (numbering.restart == LineNumberRestart::NewSection && newSection);
  // One less than the first number, because the count goes up before each line is numbered.
  if (restart) count_ = numbering.firstNumber - 1;
}

int32_t LineNumberer::SectionAt(Position position) const {
  const auto after = std::upper_bound(sectionStarts_.begin(), sectionStarts_.end(), position,
                                      [](Position p, const auto& start) { return p < start.first; });
  // The last start at or before the position wins. With starts 0 for section 0 and 40 for section
  // 2, position 39 gives 0 and 40 gives 2. This needs the starts in ascending order.
  return after == sectionStarts_.begin() ? 0 : std::prev(after)->second;
}

const std::shared_ptr<ParagraphLayout>& LineNumberer::NumberLayout(int32_t number) {
  auto found = numbers_.find(number);
  if (found != numbers_.end()) return found->second;
  const ParagraphBlock block = NumberBlock(number, context_.input.lineNumberStyle);
  auto layout =
      MakeParagraphLayout(block, kLineNumberStory, kNumberBoxWidth, context_.fonts, nullptr, nullptr);
  return numbers_.emplace(number, std::move(layout)).first->second;
}

std::optional<ParagraphFragment> LineNumberer::Place(int32_t number, double right, double baseline) {
  const std::shared_ptr<ParagraphLayout>& layout = NumberLayout(number);
  if (layout == nullptr || layout->lines.empty()) return std::nullopt;
  const Line& line = layout->lines.front();
  ParagraphFragment fragment;
  fragment.story = kLineNumberStory;
  fragment.paragraph = layout;
  fragment.lineCount = 1;
  fragment.region = Region::Body;
  // Solves for the box's left edge so that the line's text ends at `right`: with `right` 54, line
  // left 0 and width 12, x is 42.
  fragment.x = right - line.left - line.width;
  fragment.y = baseline - line.baseline;
  return fragment;
}

}  // namespace standins::layout
