// Tables, rows, columns and cells, with their borders and shading.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The tables of a document, span or cell, without nested ones; Item counts from 1.
class Tables : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Table Item(int32_t index) const;
};

/// One table.
class Table : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  word::Range Range() const;
  word::Rows Rows() const;
  word::Columns Columns() const;
  /// The cell at a row and column from 1; fails for a cell covered by a merge.
  word::Cell Cell(int32_t row, int32_t column) const;
  /// The tables nested in its cells.
  word::Tables Tables() const;
  /// Whether every row has the same cells, without merges.
  bool Uniform() const { return Get<bool>(u"Uniform"); }
  int32_t NestingLevel() const { return Get<int32_t>(u"NestingLevel"); }
  bool ApplyStyleHeadingRows() const { return Get<bool>(u"ApplyStyleHeadingRows"); }
  bool ApplyStyleFirstColumn() const { return Get<bool>(u"ApplyStyleFirstColumn"); }
  bool ApplyStyleLastColumn() const { return Get<bool>(u"ApplyStyleLastColumn"); }
  std::u16string Title() const { return Get<std::u16string>(u"Title"); }
  std::u16string Descr() const { return Get<std::u16string>(u"Descr"); }
  word::Shading Shading() const;
  word::Borders Borders() const;
};

/// The rows of a table or span. Individual rows cannot be had when cells merge vertically.
class Rows : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Row First() const;
  word::Row Item(int32_t index) const;
  /// Whether the rows repeat at the top of each page (kTrue, kFalse or kUndefined).
  int32_t HeadingFormat() const { return Get<int32_t>(u"HeadingFormat"); }
  /// Whether the rows may break across a page break (kTrue, kFalse or kUndefined).
  int32_t AllowBreakAcrossPages() const { return Get<int32_t>(u"AllowBreakAcrossPages"); }
};

/// One row.
class Row : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Index() const { return Get<int32_t>(u"Index"); }
  int32_t HeadingFormat() const { return Get<int32_t>(u"HeadingFormat"); }
  word::Range Range() const;
  word::Cells Cells() const;
};

/// The columns of a table; fails on a table whose rows have different cells.
class Columns : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Column First() const;
  word::Column Item(int32_t index) const;
};

/// One column.
class Column : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Index() const { return Get<int32_t>(u"Index"); }
  double Width() const { return Get<double>(u"Width"); }
};

/// The cells of a table, row or span, row by row; Item counts from 1.
class Cells : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Cell Item(int32_t index) const;
};

/// One cell.
class Cell : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t RowIndex() const { return Get<int32_t>(u"RowIndex"); }
  int32_t ColumnIndex() const { return Get<int32_t>(u"ColumnIndex"); }
  double Width() const { return Get<double>(u"Width"); }
  WdCellVerticalAlignment VerticalAlignment() const {
    return Get<WdCellVerticalAlignment>(u"VerticalAlignment");
  }
  word::Range Range() const;
  /// The next cell of the table, row by row; null after the last.
  word::Cell Next() const;
  word::Cell Previous() const;
  word::Row Row() const;
  word::Tables Tables() const;
  word::Shading Shading() const;
  word::Borders Borders() const;
  /// The table that holds the cell.
  word::Table Parent() const;
  void Select() const { Call(u"Select"); }
};

/// The borders of a paragraph, table or cell; Item takes a side (-1 top, -2 left, -3 bottom, -4 right).
class Borders : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  /// Whether any border is on (kTrue, kFalse); setting it turns them all on or off.
  int32_t Enable() const { return Get<int32_t>(u"Enable"); }
  /// The line style of all four outside borders; 0 when none is drawn, 9999999 when they differ.
  int32_t OutsideLineStyle() const { return Get<int32_t>(u"OutsideLineStyle"); }
  /// Their width in eighths of a point; 9999999 when they differ.
  int32_t OutsideLineWidth() const { return Get<int32_t>(u"OutsideLineWidth"); }
  /// Their colour; 9999999 when they differ.
  int32_t OutsideColor() const { return Get<int32_t>(u"OutsideColor"); }
  word::Border Item(int32_t side) const;
};

/// One border line.
class Border : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  bool Visible() const { return Get<bool>(u"Visible"); }
  WdLineStyle LineStyle() const { return Get<WdLineStyle>(u"LineStyle"); }
  int32_t LineWidth() const { return Get<int32_t>(u"LineWidth"); }
  int32_t Color() const { return Get<int32_t>(u"Color"); }
};

/// A background fill of text, a table or a cell.
class Shading : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t BackgroundPatternColor() const { return Get<int32_t>(u"BackgroundPatternColor"); }
  int32_t ForegroundPatternColor() const { return Get<int32_t>(u"ForegroundPatternColor"); }
  int32_t Texture() const { return Get<int32_t>(u"Texture"); }
};

}  // namespace word
