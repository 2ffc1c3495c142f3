// CTable, CRow and CCell: a Word table of a text-box story (and the tables nested in its cells)
// as "Table", "TR" and "TD"/"TH" elements with the cells' table and layout attributes. The
// builders fill parent pointers; the page tagging attaches the elements when it meets content.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "module/structmodel/lists_and_paras.h"
#include "module/structmodel/struct_elem.h"
#include "platform/word/forward.h"

namespace vlmx {

class CRow;
class CCell;

/// The right edge of one cell, by its 1-based row and column, in 16.16 from the row's left edge.
struct ColumnEdge {
  int32_t row = 0;
  int32_t column = 0;
  int32_t edge = 0;
};

/// A "Table" element and its rows.
class CTable : public CStructElem {
 public:
  /// Its own parent, not attached, with its "Table" element.
  CTable();
  ~CTable() override;

  /// Builds the rows and cells of the Word table; the caller set the table's parent.
  void BuildFromWordTable(const word::Table& table);
  /// Sets the uniform flag and, for a table with merged cells, the column edges and cells per row.
  void ComputeColumnEdges(const word::Table& table);
  /// Gives the table a "Layout" attribute object with the box of its marked content as "BBox";
  /// a table without marked content gets none.
  void WriteLayoutAttributes();

  std::vector<std::unique_ptr<CRow>> m_rows;
  std::vector<ColumnEdge> m_columnEdges;  ///< In ascending order of the edge.
  std::vector<int32_t> m_cellsPerRow;     ///< One entry per Word row.
  uint8_t m_uniform = 0;                  ///< Every row has the same cells: no spans computed.
  int32_t m_bodyRowCount = 0;             ///< Rows that are not heading rows.
};

/// A "TR" element and its cells; the page tagging also makes bare rows.
class CRow : public CStructElem {
 public:
  /// Its own parent, not attached, with its "TR" element.
  CRow();
  ~CRow() override;

  /// Builds the cells of Word row `rowNumber` (1-based).
  void BuildCells(int32_t rowNumber, const word::Table& table);
  /// Whether the row is a heading row.
  bool GetRowFlag() const { return m_header != 0; }

  uint8_t m_header = 0;
  std::vector<std::unique_ptr<CCell>> m_cells;
};

/// A "TD" element ("TH" in heading rows) with its nested tables and list element.
class CCell : public CStructElem {
 public:
  /// Its own parent, not attached, with its "TD" element.
  CCell();
  ~CCell() override;

  /// Nested tables, the list element, the attributes, and their attachment to the element.
  void BuildFromWordCell(const word::Cell& cell);
  /// The "Table" (ColSpan, RowSpan) and "Layout" (BlockAlign, BackgroundColor, borders)
  /// attribute objects of the cell.
  void WriteAttributes(const word::Cell& cell);

  std::vector<std::unique_ptr<CTable>> m_tables;
  std::unique_ptr<CListsAndParas> m_list;
  /// The cell's range in its story, which places the paragraphs of the cell under it.
  int32_t m_rangeStart = 0;
  int32_t m_rangeEnd = 0;
};

}  // namespace vlmx
