#include "module/tagging/rework_steps/even_table_rows.h"

#include <algorithm>
#include <set>
#include <vector>

#include "module/include/hft_table.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Where the library puts a new kid: after the last one.
constexpr int32_t kAfterLast = 0x7FFFFFFE;

struct Cell {
  pdf::Element element;
  int32_t column = 0;
  int32_t columns = 1;
  int32_t rows = 1;
};

struct Row {
  pdf::Element element;
  std::vector<Cell> cells;
  std::set<int32_t> occupied;  ///< columns taken by its cells and by cells above it
};

std::vector<pdf::Element> ElementKids(pdf::Element parent) {
  std::vector<pdf::Element> kids;
  for (int32_t i = 0; i < KidCountOf(parent); ++i) {
    const StructKid kid = ReadStructKid(parent, i);
    if (kid.IsElement() && !kid.element.IsNone()) kids.push_back(kid.element);
  }
  return kids;
}

/// The Table attribute object holding `key`, or none.
pdf::Object TableAttributeWith(pdf::Element cell, const char* key) {
  for (int32_t i = 0; i < CallHost(pdf::StructRead::AttributeObjectCount, cell); ++i) {
    const pdf::Object attributes = CallHost(pdf::StructRead::AttributeObjectAt, cell, i);
    if (CallHost(pdf::PdfObj::Type, CallHost(pdf::PdfObj::DictGetByKey, attributes, key)) ==
        pdf::ObjectType::Integer)
      return attributes;
  }
  return pdf::Object();
}

int32_t SpanOf(pdf::Element cell, const char* key) {
  const pdf::Object attributes = TableAttributeWith(cell, key);
  if (attributes.IsNone()) return 1;
  return std::max(1,
                  CallHost(pdf::PdfObj::IntegerValue, CallHost(pdf::PdfObj::DictGetByKey, attributes, key)));
}

bool IsRowGroup(pdf::Atom type) {
  return type == MakeAtom("THead") || type == MakeAtom("TBody") || type == MakeAtom("TFoot");
}

std::vector<pdf::Element> RowsOf(pdf::Element table) {
  std::vector<pdf::Element> rows;
  for (const pdf::Element kid : ElementKids(table)) {
    const pdf::Atom type = TypeOf(kid);
    if (type == GetTRAtom()) rows.push_back(kid);
    if (IsRowGroup(type))
      for (const pdf::Element row : ElementKids(kid))
        if (TypeOf(row) == GetTRAtom()) rows.push_back(row);
  }
  return rows;
}

/// Places the cells of each row on the grid, as a reader does: each at the first column that no
/// cell before it or above it takes.
std::vector<Row> PlaceCells(pdf::Element table) {
  std::vector<Row> rows;
  for (const pdf::Element row : RowsOf(table)) rows.push_back({row, {}, {}});
  for (size_t r = 0; r < rows.size(); ++r) {
    int32_t column = 0;
    for (const pdf::Element cell : ElementKids(rows[r].element)) {
      if (TypeOf(cell) != GetTDAtom() && TypeOf(cell) != GetTHAtom()) continue;
      while (rows[r].occupied.count(column) != 0) ++column;
      const int32_t rowsLeft = static_cast<int32_t>(rows.size() - r);
      const Cell placed{cell, column, SpanOf(cell, "ColSpan"), std::min(SpanOf(cell, "RowSpan"), rowsLeft)};
      for (size_t below = r; below < rows.size() && below < r + static_cast<size_t>(placed.rows); ++below)
        for (int32_t c = column; c < column + placed.columns; ++c) rows[below].occupied.insert(c);
      rows[r].cells.push_back(placed);
      column += placed.columns;
    }
  }
  return rows;
}

void SetSpan(pdf::Document document, pdf::Element cell, const char* key, int32_t span) {
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, document);
  pdf::Object attributes = TableAttributeWith(cell, key);
  if (attributes.IsNone()) {
    CallHost(pdf::StructWrite::CreateAttributeObject, document, GetTableAtom(), true, &attributes);
    CallHost(pdf::StructWrite::AddAttributeObject, cell, attributes);
  }
  CallHost(pdf::PdfObj::DictPut, attributes, MakeAtom(key),
           CallHost(pdf::PdfObj::NewInteger, objects, false, span));
}

void SetColumnSpan(pdf::Document document, pdf::Element cell, int32_t columns) {
  SetSpan(document, cell, "ColSpan", columns);
}

/// A cell spans down no further than the table's last row. A Word row that holds nothing but
/// the continuation of a merged cell has no cell of its own and so no "TR"; a reader walking the
/// grid would look for it in vain.
void CapRowSpans(pdf::Document document, const std::vector<Row>& rows) {
  for (const Row& row : rows)
    for (const Cell& cell : row.cells)
      if (SpanOf(cell.element, "RowSpan") > cell.rows) SetSpan(document, cell.element, "RowSpan", cell.rows);
}

void AddEmptyCell(pdf::Document document, pdf::Element row, int32_t columns) {
  pdf::Element cell;
  CreateStructElement(document, &cell, GetTDAtom(), OnDynamicRoute());
  CallHost(pdf::StructWrite::InsertKid, row, cell, kAfterLast);
  if (columns > 1) SetColumnSpan(document, cell, columns);
}

/// Fills the free columns of a row, which all lie after its last cell.
void FillRow(pdf::Document document, const Row& row, int32_t width) {
  int32_t column = row.cells.empty() ? 0 : row.cells.back().column + row.cells.back().columns;
  bool first = true;
  while (column < width) {
    if (row.occupied.count(column) != 0) {
      ++column, first = false;
      continue;
    }
    int32_t end = column;
    while (end < width && row.occupied.count(end) == 0) ++end;
    const bool widens = first && !row.cells.empty() && row.cells.back().rows == 1;
    if (widens)
      SetColumnSpan(document, row.cells.back().element, row.cells.back().columns + end - column);
    else
      AddEmptyCell(document, row.element, end - column);
    column = end;
    first = false;
  }
}

void EvenTable(pdf::Document document, pdf::Element table) {
  const std::vector<Row> rows = PlaceCells(table);
  CapRowSpans(document, rows);
  int32_t width = 0;
  for (const Row& row : rows)
    if (!row.occupied.empty()) width = std::max(width, *row.occupied.rbegin() + 1);
  for (const Row& row : rows)
    if (static_cast<int32_t>(row.occupied.size()) < width) FillRow(document, row, width);
}

void EvenTablesBelow(pdf::Document document, pdf::Element element) {
  for (const pdf::Element kid : ElementKids(element)) {
    if (TypeOf(kid) == GetTableAtom()) EvenTable(document, kid);
    EvenTablesBelow(document, kid);
  }
}

}  // namespace

void EvenTableRows(pdf::Document document, pdf::Element root) {
  for (int32_t i = 0; i < CallHost(pdf::StructRead::RootKidCount, root); ++i) {
    pdf::Element kid;
    CallHost(pdf::StructRead::RootKidAt, root, i, &kid);
    if (kid.IsNone()) continue;
    if (TypeOf(kid) == GetTableAtom()) EvenTable(document, kid);
    EvenTablesBelow(document, kid);
  }
}

}  // namespace vlmx
