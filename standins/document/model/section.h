// Sections: page size, margins, columns, headers and footers, and how each section starts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standins/document/model/border.h"
#include "standins/document/model/raw_xml.h"
#include "standins/document/model/story.h"

namespace standins::document {

/// Page size and margins in twips; Letter with one-inch margins unless the file says otherwise.
struct PageSetup {
  int32_t width = 12240, height = 15840;
  bool landscape = false;
  int32_t top = 1440, right = 1440, bottom = 1440, left = 1440;
  int32_t header = 720, footer = 720, gutter = 0;
  bool rightGutter = false;  ///< w:rtlGutter: the gutter lies on the right.
};

/// One column of unequal columns.
struct Column {
  int32_t width = 0, space = 0;
};

/// Text columns of a section.
struct Columns {
  int32_t count = 1;
  int32_t space = 720;
  bool equalWidth = true;
  bool separator = false;
  std::vector<Column> columns;
};

/// The document grid: with a type that keeps lines on it, each line takes whole steps of
/// `linePitch` twips.
struct DocumentGrid {
  std::string type;  ///< "default", "lines", "linesAndChars" or "snapToChars"
  int32_t linePitch = 0;
};

enum class SectionStart : uint8_t { NextPage, Continuous, EvenPage, OddPage, NextColumn };

/// Where the count of numbered lines starts again.
enum class LineNumberRestart : uint8_t { NewPage, NewSection, Continuous };

/// Line numbers in the margin beside the section's lines (w:lnNumType).
struct LineNumbering {
  int32_t countBy = 1;              ///< Every countBy-th number is shown.
  int32_t start = 0;                ///< As stored: the first line shows start + 1.
  std::optional<int32_t> distance;  ///< Twips from the text; none for "auto".
  LineNumberRestart restart = LineNumberRestart::NewPage;
};

inline constexpr size_t kHeaderFooterTypes = 3;

/// Which pages of a section show its page borders (w:display).
enum class PageBorderPages : uint8_t { All, First, AllButFirst };

/// The borders around a section's pages (w:pgBorders).
struct PageBorders {
  BorderSet borders;  ///< top, left, bottom and right
  bool fromPageEdge =
      false;  ///< w:offsetFrom="page": each side's space is from the page's edge, not the text
  PageBorderPages pages = PageBorderPages::All;
  bool behindText = false;  ///< w:zOrder="back": text and objects are drawn over the borders
};

/// A section; its text runs to `lastParagraph` (the one with the section mark), or to the end of the
/// main story for the last section.
struct Section {
  PageSetup page;
  Columns columns;
  SectionStart start = SectionStart::NextPage;
  bool titlePage = false;
  bool bidi = false;
  std::string verticalAlign;
  std::optional<int32_t> pageNumberStart;
  std::string pageNumberFormat;
  DocumentGrid grid;
  std::optional<LineNumbering> lineNumbering;
  std::optional<PageBorders> pageBorders;
  /// Headers and footers this section defines itself, by HeaderFooterType; null links to the previous.
  std::array<Story*, kHeaderFooterTypes> headers{}, footers{};
  /// Properties as read, for what the model does not keep.
  RawXml source;
  Paragraph* lastParagraph = nullptr;
};

}  // namespace standins::document
