// Tables: grid, rows, cells, merges, borders and the row marks that end rows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standins/document/model/block.h"
#include "standins/document/model/border.h"
#include "standins/document/model/heap_optional.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/raw_xml_list.h"

namespace standins::document {

class Row;
class Table;

/// A width as the file gives it: twips ("dxa"), fiftieths of a percent ("pct"), "auto" or "nil".
struct TableWidth {
  int32_t value = 0;
  std::string type = "auto";
};

/// Which parts of a table style's conditional formats apply (w:tblLook).
struct TableLook {
  bool firstRow = true, lastRow = false, firstColumn = true, lastColumn = false;
  bool noHorizontalBand = false, noVerticalBand = true;
};

/// Cell margins in twips.
struct CellMargins {
  std::optional<int32_t> top, left, bottom, right;
};

/// The page position of a floating table (w:tblpPr), twips; an alignment, where given, stands
/// in for the offset.
struct TablePosition {
  std::optional<int32_t> x, y;
  std::string xAlign, yAlign;                    ///< "left", "center", "right"; "top", "bottom", ...
  std::string horizontalAnchor, verticalAnchor;  ///< "page", "margin" or "text"
};

/// Table properties.
struct TableProperties {
  std::optional<std::u16string> styleId;
  std::optional<TableWidth> width;
  std::optional<std::string> justification;
  std::optional<int32_t> indentTwips;
  HeapOptional<BorderSet> borders;
  HeapOptional<Shading> shading;
  CellMargins cellMargins;
  std::optional<std::string> layout;  ///< "fixed" or "autofit"
  std::optional<TableLook> look;
  std::optional<bool> bidiVisual;
  std::optional<int32_t> cellSpacingTwips;
  std::u16string caption, description;  ///< the table's title and alternative text
  bool floating = false;                ///< the table has w:tblpPr
  TablePosition position;               ///< where a floating table stands
  RawXmlList unknown;
  RawXml source;
};

/// Row properties.
struct RowProperties {
  std::optional<int32_t> heightTwips;
  HeapOptional<std::string> heightRule;
  bool cantSplit = false;
  bool header = false;  ///< repeated at the top of each page
  std::optional<int32_t> gridBefore, gridAfter;
  RawXmlList unknown;
  RawXml source;
};

/// How a cell takes part in a vertical merge.
enum class VerticalMerge : uint8_t { None, Restart, Continue };

/// Cell properties.
struct CellProperties {
  HeapOptional<TableWidth> width;
  int32_t gridSpan = 1;
  VerticalMerge verticalMerge = VerticalMerge::None;
  bool horizontalContinue = false;  ///< covered by the legacy horizontal merge of the cell before
  HeapOptional<BorderSet> borders;
  HeapOptional<Shading> shading;
  HeapOptional<std::string> verticalAlign, textDirection;
  std::optional<bool> noWrap;
  CellMargins margins;
  RawXmlList unknown;
  RawXml source;
};

/// A cell; its content ends with a paragraph whose mark is ParagraphMark::Cell.
class Cell {
 public:
  explicit Cell(Row* row);
  CellProperties properties;
  BlockContainer content;
  /// The first grid column the cell covers (after the row's gridBefore).
  int32_t gridColumn = 0;
  /// A content control that wrapped the cell, kept for saving.
  RawXml wrapper;
  Row* GetRow() const { return row_; }
  /// Whether a merge covers the cell (it continues a vertical or legacy horizontal merge).
  bool Covered() const;

 private:
  Row* row_;
};

/// A row: its cells, then a row mark paragraph.
class Row {
 public:
  explicit Row(Table* table);
  std::vector<std::unique_ptr<Cell>> cells;
  RowProperties properties;
  std::unique_ptr<Paragraph> endMark;
  /// A content control that wrapped the row, and the row's table property exceptions, kept for saving.
  RawXml wrapper;
  RawXml exceptions;
  /// The table property exceptions as read: what they set stands for the table's own properties
  /// in this row's cells.
  HeapOptional<TableProperties> tableExceptions;
  Table* GetTable() const { return table_; }

 private:
  Table* table_;
};

/// A table with its grid; nested tables sit in the blocks of a cell.
class Table {
 public:
  TableProperties properties;
  std::vector<int32_t> gridTwips;
  std::vector<std::unique_ptr<Row>> rows;
  /// The container that holds the table.
  BlockContainer* container = nullptr;
  /// 1 for a table in the story body, 2 inside a cell of that, ...
  int32_t NestingLevel() const;
  /// The first paragraph of the first cell, and the last row mark.
  Paragraph* FirstParagraph() const;
  Paragraph* LastParagraph() const;
  /// Whether every row has the same cells over the same grid columns, with no merge.
  bool Uniform() const;
  /// 0-based index of a row of this table; -1 when it is not one.
  int32_t IndexOf(const Row& row) const;
  /// How many rows a cell spans: a cell that starts a vertical merge spans the rows below whose cell
  /// at the same grid column continues it; every other cell spans 1.
  int32_t RowSpan(const Cell& cell) const;
};

}  // namespace standins::document
