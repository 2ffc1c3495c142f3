// The column being filled: pages of the current section, their columns, the cursor, the notes at
// the foot and the floating objects that text keeps clear of.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "standins/layout/floats/float_placement.h"
#include "standins/layout/input/section_input.h"
#include "standins/layout/notes/note_area.h"
#include "standins/layout/pages/page.h"

namespace standins::layout {

/// Vertical room that a page's header and footer take, for the body to keep clear of.
struct PageBand {
  double top = 0;     ///< Top of the body area.
  double bottom = 0;  ///< Bottom of the body area.
};

/// Fills columns and pages one after another.
class BodyFlow {
 public:
  /// `bandOf` gives the body area of a page of section `section` with index `pageIndex`.
  using BandSource = std::function<PageBand(int32_t section, int32_t pageIndex, bool firstOfSection)>;

  BodyFlow(std::vector<Page>& pages, NoteArea& notes, BandSource bandOf);

  /// Starts section `index`, on a new page or, for a continuous section, below what is there.
  void StartSection(int32_t index, const SectionInput& section);
  /// Ends the document: the last page gets its notes.
  void Finish();

  Page& CurrentPage() { return pages_[current_]; }
  int32_t CurrentPageIndex() const { return static_cast<int32_t>(current_); }
  const PageGeometry& Geometry() const { return pages_[current_].geometry; }
  /// Left edge and width of the current column.
  double X() const { return columns_[column_].first; }
  double Width() const { return columns_[column_].second; }
  /// The cursor, and the lowest it may go with the notes so far.
  double Y() const { return y_; }
  double Bottom() const;
  /// Room left in the current column.
  double Remaining() const { return Bottom() - y_; }
  /// Height of a whole column of this page.
  double ColumnHeight() const { return band_.bottom - bandTop_; }
  /// Whether nothing has been put in the current column yet.
  bool AtColumnTop() const { return empty_; }
  /// Whether the cursor stands at the top of a column because of a manual break.
  bool AfterManualBreak() const { return manualBreak_; }
  /// Whether the cursor stands at the top of a column that the text flowed onto by itself.
  bool AfterNaturalBreak() const { return empty_ && naturalBreak_; }

  /// Whether `height` more points, with the notes `noteIds`, fit in the current column.
  bool Fits(double height, const std::vector<int32_t>& noteIds) const;
  /// Moves the cursor down by `height` points, past content, and adds the notes `noteIds`.
  void Take(double height, const std::vector<int32_t>& noteIds = {});
  /// Moves the cursor down by `height` points of space that may be cut at a column's foot.
  void Space(double height);

  /// Goes on in the next column, or on a new page after the last.
  void NextColumn(bool manual = false);
  /// Goes on at the top of a new page of the same section.
  void NextPage(bool manual = false);

  /// Floating objects on the current page that text keeps clear of.
  const std::vector<Exclusion>& Exclusions() const { return exclusions_; }
  void AddExclusions(const std::vector<Exclusion>& exclusions);

 private:
  void OpenPage(bool firstOfSection);
  void ClosePage();
  void SetColumns(double top);
  void AddColumnRules(Page& page) const;

  std::vector<Page>& pages_;
  NoteArea& notes_;
  BandSource bandOf_;
  const SectionInput* section_ = nullptr;
  int32_t sectionIndex_ = 0;
  int32_t nextNumber_ = 1;
  size_t current_ = 0;
  bool open_ = false;
  PageBand band_;
  double bandTop_ = 0;  ///< Top of the current set of columns.
  double lowest_ = 0;   ///< Lowest content so far on this page, over all columns.
  std::vector<std::pair<double, double>> columns_;
  size_t column_ = 0;
  double y_ = 0;
  bool empty_ = true;
  bool manualBreak_ = false;
  bool naturalBreak_ = false;
  std::vector<Exclusion> exclusions_;
};

}  // namespace standins::layout
