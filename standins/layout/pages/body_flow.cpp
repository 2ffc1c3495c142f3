/*
 * Moves a cursor down the columns of a page and on to further pages. StartSection has to come
 * first, as opening a page or setting columns reads the section it points to. OpenPage adds the
 * page, asks for its band, starts its notes and sets the columns. Fits tests for room, Take uses
 * it, and NextColumn moves on; ClosePage adds the column rules and the notes. Notes take their
 * room from the bottom of the band, so the usable height shrinks as they are added.
 */
#include "standins/layout/pages/body_flow.h"

#include <algorithm>

namespace standins::layout {
namespace {

// A column is never narrower than this, whatever the section asks.
constexpr double kNarrowestColumn = 18;
constexpr double kColumnRuleWidth = 0.5;

std::vector<std::pair<double, double>> ColumnsOf(const SectionInput& section) {
  const PageGeometry& page = section.page;
  const double left = page.marginLeft + page.gutter;
  const double total = std::max(kNarrowestColumn, page.TextWidth());
  const ColumnLayout& layout = section.columns;
  std::vector<std::pair<double, double>> columns;
  if (!layout.widths.empty()) {
    double x = left;
    for (double width : layout.widths) {
      columns.emplace_back(x, std::max(kNarrowestColumn, width));
      x += width + layout.spacing;
    }
    return columns;
  }
  const int32_t count = std::max(1, layout.count);
  // Two columns with 18 between them in 450 points are 216 wide each and start 234 apart.
  const double width = std::max(kNarrowestColumn, (total - (count - 1) * layout.spacing) / count);
  for (int32_t i = 0; i < count; ++i) columns.emplace_back(left + i * (width + layout.spacing), width);
  return columns;
}

bool NeedsBlankPage(SectionStart start, int32_t nextNumber) {
  // If the next page would be 4, a blank page takes that number and the section opens on 5.
  if (start == SectionStart::OddPage) return nextNumber % 2 == 0;
  if (start == SectionStart::EvenPage) return nextNumber % 2 == 1;
  return false;
}

}  // namespace

BodyFlow::BodyFlow(std::vector<Page>& pages, NoteArea& notes, BandSource bandOf)
    : pages_(pages), notes_(notes), bandOf_(std::move(bandOf)) {}

void BodyFlow::StartSection(int32_t index, const SectionInput& section) {
  const SectionInput* previous = section_;
  section_ = &section;
  sectionIndex_ = index;
  // Comes before the odd or even test below, which reads it; a page already open keeps its number.
  if (section.restartNumbering) nextNumber_ = *section.restartNumbering;
  // A continuous section stays on the page unless the paper changes; new margins apply below.
  const bool samePaper = previous != nullptr && previous->page.width == section.page.width &&
                         previous->page.height == section.page.height;
  const bool continuous =
      section.start == SectionStart::Continuous || section.start == SectionStart::NextColumn;
  if (open_ && continuous && samePaper) {
    if (section.start == SectionStart::NextColumn && column_ + 1 < columns_.size()) {
      NextColumn(true);
      return;
    }
    // Starts below the deepest column so far, not just below the cursor.
    SetColumns(std::max(lowest_, y_));
    return;
  }
  if (open_) ClosePage();
  // No blank page goes before the very first page.
  if (open_ || !pages_.empty()) {
    if (NeedsBlankPage(section.start, nextNumber_)) {
      OpenPage(false);
      ClosePage();
    }
  }
  OpenPage(true);
}

void BodyFlow::Finish() {
  if (open_) ClosePage();
  // NoteArea::Finish puts down at least one unit of what is left each time, so this ends.
  while (notes_.HasCarry()) {
    OpenPage(false);
    ClosePage();
  }
}

double BodyFlow::Bottom() const { return band_.bottom - notes_.Height(); }

bool BodyFlow::Fits(double height, const std::vector<int32_t>& noteIds) const {
  const double notes = notes_.HeightWith(noteIds);
  // With the band's bottom at 700 and 80 points of notes, a line from 600 to 612 fits; with 90 it
  // does not. The 0.01 forgives rounding.
  return y_ + height <= band_.bottom - notes + 0.01;
}

void BodyFlow::Take(double height, const std::vector<int32_t>& noteIds) {
  y_ += height;
  lowest_ = std::max(lowest_, y_);
  empty_ = false;
  manualBreak_ = false;
  naturalBreak_ = false;
  if (!noteIds.empty()) notes_.Add(noteIds);
}

// Stops at the bottom and never moves up: 24 points from 690, with the bottom at 700, end at 700.
// Space alone is not content, so `empty_` and `lowest_` stay.
void BodyFlow::Space(double height) { y_ = std::min(y_ + height, std::max(y_, Bottom())); }

void BodyFlow::NextColumn(bool manual) {
  if (column_ + 1 < columns_.size()) {
    ++column_;
    y_ = bandTop_;
    empty_ = true;
    manualBreak_ = manual;
    naturalBreak_ = !manual;
    return;
  }
  NextPage(manual);
}

void BodyFlow::NextPage(bool manual) {
  ClosePage();
  OpenPage(false);
  // Set after OpenPage, which clears both flags.
  manualBreak_ = manual;
  naturalBreak_ = !manual;
}

void BodyFlow::AddExclusions(const std::vector<Exclusion>& exclusions) {
  exclusions_.insert(exclusions_.end(), exclusions.begin(), exclusions.end());
}

void BodyFlow::OpenPage(bool firstOfSection) {
  Page page;
  page.index = static_cast<int32_t>(pages_.size());
  page.number = nextNumber_++;
  page.section = sectionIndex_;
  page.firstOfSection = firstOfSection;
  page.geometry = section_->page;
  pages_.push_back(std::move(page));
  // An index and not a pointer, since a growing `pages_` moves its elements.
  current_ = pages_.size() - 1;
  open_ = true;
  band_ = bandOf_(sectionIndex_, static_cast<int32_t>(current_), firstOfSection);
  lowest_ = band_.top;
  exclusions_.clear();
  notes_.StartPage(section_->page.TextWidth());
  SetColumns(band_.top);
}

void BodyFlow::SetColumns(double top) {
  columns_ = ColumnsOf(*section_);
  column_ = 0;
  bandTop_ = top;
  y_ = top;
  empty_ = true;
  manualBreak_ = false;
  naturalBreak_ = false;
}

// A section with a line between columns draws it from the columns' top to the lowest content.
void BodyFlow::AddColumnRules(Page& page) const {
  if (!section_->columns.separator || columns_.size() < 2) return;
  for (size_t i = 1; i < columns_.size(); ++i) {
    // The middle of the gap: a column from 72 to 288 and the next from 306 give 297.
    const double x = (columns_[i - 1].first + columns_[i - 1].second + columns_[i].first) / 2;
    page.rules.push_back(
        Decoration{Decoration::Kind::Rule, Rect{x, bandTop_, kColumnRuleWidth, lowest_ - bandTop_}});
  }
}

void BodyFlow::ClosePage() {
  if (!open_) return;
  Page& page = pages_[current_];
  AddColumnRules(page);
  // Measured from the lowest content, as the cursor may stand higher in a later column.
  const double room = band_.bottom - lowest_;
  notes_.Finish(page, section_->page.marginLeft + section_->page.gutter, band_.bottom, room);
  open_ = false;
}

}  // namespace standins::layout
