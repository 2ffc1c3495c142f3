// A section: page geometry, columns, headers and footers, numbering and its blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "standins/layout/input/block.h"
#include "standins/layout/paragraphs/paragraph_properties.h"
#include "standins/layout/position.h"

namespace standins::layout {

/// Page size and margins, points.
struct PageGeometry {
  double width = 612;
  double height = 792;
  double marginTop = 72;
  double marginBottom = 72;
  double marginLeft = 72;
  double marginRight = 72;
  double headerDistance = 36;  ///< From the page's top edge to the header's top.
  double footerDistance = 36;  ///< From the page's bottom edge to the footer's bottom.
  double gutter = 0;

  bool operator==(const PageGeometry&) const = default;
  /// Whether the page is wider than it is tall.
  bool Landscape() const { return width > height; }
  /// Width between the margins.
  double TextWidth() const { return width - marginLeft - marginRight - gutter; }
};

/// The text columns of a section.
struct ColumnLayout {
  int32_t count = 1;
  double spacing = 36;
  std::vector<double> widths;  ///< Unequal columns; empty for equal ones.
  bool separator = false;      ///< A line between columns.
};

/// How a section starts.
enum class SectionStart : uint8_t { NextPage, Continuous, EvenPage, OddPage, NextColumn };

/// Number formats of page numbers.
enum class NumberFormat : uint8_t { Decimal, UpperRoman, LowerRoman, UpperLetter, LowerLetter };

/// Where the count of numbered lines starts again.
enum class LineNumberRestart : uint8_t { NewPage, NewSection, Continuous };

/// Numbers in the margin beside the lines of a section's body text.
struct LineNumbering {
  int32_t countBy = 1;      ///< Only every countBy-th number is shown.
  int32_t firstNumber = 1;  ///< The number of the first line counted after a restart.
  double distance = 18;     ///< Points between a number's right edge and the text.
  LineNumberRestart restart = LineNumberRestart::NewPage;
};

/// A header or footer: a story of its own.
struct HeaderFooter {
  StoryId story;
  std::vector<Block> blocks;
};

/// The headers or the footers of a section; an absent one is inherited from the section before.
struct HeaderFooterSet {
  std::optional<HeaderFooter> primary;
  std::optional<HeaderFooter> first;
  std::optional<HeaderFooter> even;
};

/// A section.
/// Which pages of a section show its page borders.
enum class PageBorderPages : uint8_t { All, First, AllButFirst };

/// The borders around a section's pages; start is the left side and end the right. Each side's
/// space is from the page's edge to the line, or from the line to the text.
struct PageBorderInput {
  BoxBorders borders;
  bool fromPageEdge = false;
  PageBorderPages pages = PageBorderPages::All;
  bool behindText = false;

  bool operator==(const PageBorderInput&) const = default;
};

struct SectionInput {
  PageGeometry page;
  ColumnLayout columns;
  SectionStart start = SectionStart::NextPage;
  bool titlePage = false;                   ///< The first page has its own header and footer.
  std::optional<int32_t> restartNumbering;  ///< The number of the section's first page.
  NumberFormat numberFormat = NumberFormat::Decimal;
  std::optional<LineNumbering> lineNumbering;
  std::optional<PageBorderInput> pageBorders;
  HeaderFooterSet headers;
  HeaderFooterSet footers;
  std::vector<Block> blocks;
};

}  // namespace standins::layout
