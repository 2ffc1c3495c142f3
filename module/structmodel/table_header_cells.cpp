#include "module/structmodel/table_header_cells.h"

#include <vector>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/header_cell_scope.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// Not an attribute at all: the cell keeps its type and gets no scope.
constexpr pdf::Atom kNoScope = pdf::kInvalidAtom;

/// The scopes of the first and last cell of a first row.
struct EdgeScopes {
  pdf::Atom first = kNoScope;
  pdf::Atom last = kNoScope;
};

EdgeScopes FirstRowEdgeScopes(const TableHeaderOptions& options) {
  if (options.headingRows) return {ColumnScope(), ColumnScope()};
  return {options.firstColumn ? RowScope() : kNoScope, options.lastColumn ? RowScope() : kNoScope};
}

std::vector<pdf::Element> ElementKids(pdf::Element parent) {
  std::vector<pdf::Element> kids;
  const int32_t count = KidCountOf(parent);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(parent, i);
    if (kid.IsElement()) kids.push_back(kid.element);
  }
  return kids;
}

/// The scope of cell `index` of `count` in a first row of a table that is not continued.
pdf::Atom FirstRowCellScope(size_t index, size_t count, const EdgeScopes& edges, bool headingRows) {
  if (index == 0 && edges.first != kNoScope) return edges.first;
  if (index + 1 == count && edges.last != kNoScope) return edges.last;
  return headingRows ? ColumnScope() : kNoScope;
}

/// The scope of cell `index` of `count` in a body row, or in any row of a continued part.
pdf::Atom BodyRowCellScope(size_t index, size_t count, const TableHeaderOptions& options) {
  if (index == 0) return options.firstColumn ? RowScope() : kNoScope;
  if (index + 1 == count) return options.lastColumn ? RowScope() : kNoScope;
  return kNoScope;
}

bool IsHeaderCell(pdf::Element cell) {
  HostFrame frame;
  return CallHost(pdf::StructRead::Type, cell) == GetTHAtom();
}

}  // namespace

pdf::Atom StyledHeaderScope(const TableHeaderOptions& options, const CellPlace& place, bool continued) {
  if (place.row == 0 && !continued)
    return FirstRowCellScope(place.cell, place.cellCount, FirstRowEdgeScopes(options), options.headingRows);
  return BodyRowCellScope(place.cell, place.cellCount, options);
}

bool IsTableHeaderScopeUpdateEnabled() {
  static CachedFeatureFlag flag{flags::EnableVellumixTableHeaderCellTagAndScopeUpdateFeature};
  return flag.Enabled();
}

TableHeaderOptions ReadTableHeaderOptions(const word::Table& table) {
  return {table.ApplyStyleHeadingRows(), table.ApplyStyleFirstColumn(), table.ApplyStyleLastColumn()};
}

void ApplyTableHeaderScopes(pdf::Document document, pdf::Element table, bool continued,
                            const TableHeaderOptions& options) {
  if (!options.headingRows && !options.firstColumn && !options.lastColumn) return;
  const std::vector<pdf::Element> rows = ElementKids(table);
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::vector<pdf::Element> cells = ElementKids(rows[r]);
    for (size_t c = 0; c < cells.size(); ++c) {
      const pdf::Atom scope = StyledHeaderScope(options, {r, c, cells.size()}, continued);
      if (scope != kNoScope && !IsHeaderCell(cells[c])) SetHeaderCellScope(document, cells[c], scope);
    }
  }
}

}  // namespace vlmx
