// Tables, Table, Rows, Row, Columns, Column, Cells and Cell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class BlockContainer;
class Cell;
class Row;
class Story;
class Table;
}  // namespace standins::document

namespace standins::word {

/// Some tables of one story, in document order.
class Tables : public com::DispatchObject<Tables>, public DocumentBound {
 public:
  Tables(std::shared_ptr<DocumentState> document, document::Story& story,
         std::vector<document::Table*> tables);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  document::Story& story_;
  std::vector<document::Table*> tables_;
};

/// One table.
class Table : public com::DispatchObject<Table>, public DocumentBound {
 public:
  Table(std::shared_ptr<DocumentState> document, document::Story& story, document::Table& table);
  static const com::MemberTable& Members();

  com::Ptr<com::IDispatch> Range();
  com::Ptr<com::IDispatch> Rows();
  com::Ptr<com::IDispatch> Columns();
  com::Ptr<com::IDispatch> Cell(int32_t row, int32_t column);
  com::Ptr<com::IDispatch> Tables();
  bool Uniform();
  int32_t NestingLevel();
  bool ApplyStyleHeadingRows();
  bool ApplyStyleFirstColumn();
  bool ApplyStyleLastColumn();
  std::u16string Title();
  std::u16string Descr();
  com::Ptr<com::IDispatch> Shading();
  com::Ptr<com::IDispatch> Borders();

 private:
  document::Story& story_;
  document::Table& table_;
};

/// The rows of a table (from `first`, `count` of them).
class Rows : public com::DispatchObject<Rows>, public DocumentBound {
 public:
  Rows(std::shared_ptr<DocumentState> document, document::Story& story, document::Table& table, int32_t first,
       int32_t count);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> First();
  com::Ptr<com::IDispatch> Item(int32_t index);
  int32_t HeadingFormat();
  /// -1 when every row may break across pages, 0 when none may, kUndefined when they differ.
  int32_t AllowBreakAcrossPages();

 private:
  document::Story& story_;
  document::Table& table_;
  int32_t first_, count_;
};

/// One row.
class Row : public com::DispatchObject<Row>, public DocumentBound {
 public:
  Row(std::shared_ptr<DocumentState> document, document::Story& story, document::Row& row);
  static const com::MemberTable& Members();
  int32_t Index();
  int32_t HeadingFormat();
  com::Ptr<com::IDispatch> Range();
  com::Ptr<com::IDispatch> Cells();

 private:
  document::Story& story_;
  document::Row& row_;
};

/// The columns of a table; only a uniform table gives them.
class Columns : public com::DispatchObject<Columns>, public DocumentBound {
 public:
  Columns(std::shared_ptr<DocumentState> document, document::Table& table);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> First();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  document::Table& table_;
};

/// One column of a uniform table.
class Column : public com::DispatchObject<Column> {
 public:
  Column(int32_t index, double width) : index_(index), width_(width) {}
  static const com::MemberTable& Members();
  int32_t Index() { return index_; }
  double Width() { return width_; }

 private:
  int32_t index_;
  double width_;
};

/// Some cells, row by row.
class Cells : public com::DispatchObject<Cells>, public DocumentBound {
 public:
  Cells(std::shared_ptr<DocumentState> document, document::Story& story, std::vector<document::Cell*> cells);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  document::Story& story_;
  std::vector<document::Cell*> cells_;
};

/// One cell.
class Cell : public com::DispatchObject<Cell>, public DocumentBound {
 public:
  Cell(std::shared_ptr<DocumentState> document, document::Story& story, document::Cell& cell);
  static const com::MemberTable& Members();
  int32_t RowIndex();
  int32_t ColumnIndex();
  double Width();
  int32_t VerticalAlignment();
  com::Ptr<com::IDispatch> Range();
  com::Ptr<com::IDispatch> Next();
  com::Ptr<com::IDispatch> Previous();
  com::Ptr<com::IDispatch> Row();
  com::Ptr<com::IDispatch> Tables();
  com::Ptr<com::IDispatch> Shading();
  com::Ptr<com::IDispatch> Borders();
  com::Ptr<com::IDispatch> Parent();
  void Select();

 private:
  com::Ptr<com::IDispatch> Neighbour(bool forward);

  document::Story& story_;
  document::Cell& cell_;
};

/// The tables of [start, end) of `story`, outermost first; nested ones are their tables' own.
std::vector<document::Table*> TablesBetween(DocumentState& document, const document::Story& story,
                                            int32_t start, int32_t end);
/// The top tables of a container's blocks.
std::vector<document::Table*> TablesIn(const document::BlockContainer& container);
com::Ptr<com::IDispatch> NewTables(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                   int32_t start, int32_t end);
/// The cells, rows and columns of the table that [start, end) lies in; fail outside tables.
com::Ptr<com::IDispatch> NewSpanCells(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                      int32_t start, int32_t end);
com::Ptr<com::IDispatch> NewSpanRows(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                     int32_t start, int32_t end);
com::Ptr<com::IDispatch> NewSpanColumns(const std::shared_ptr<DocumentState>& document,
                                        document::Story& story, int32_t start, int32_t end);

}  // namespace standins::word
