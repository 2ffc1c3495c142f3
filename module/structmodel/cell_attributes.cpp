/*
 * Fills the two attribute objects of a table cell from what Word reports: one owned by "Table" for
 * the spans, one owned by "Layout" for alignment, background and borders. CCell::WriteAttributes
 * selects the cell first, because the row span is read from the selection, while the column span
 * is counted from the column edges that the CTable holds. Small factories build the host values in
 * the current document, and the writers put them under their keys. Both attribute objects end up
 * in one array in m_attributeValue, which is set last.
 */
#include <array>
#include <cmath>
#include <cstdlib>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/structmodel/border_style_name.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/layout_attribute.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/table_elements.h"
#include "module/structmodel/table_geometry.h"
#include "module/structmodel/word_request.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/constants.h"
#include "platform/word/selection.h"
#include "platform/word/tables.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
constexpr bool kIndirectAttribute = true;
/// Edges closer than two points lie on one grid line.
constexpr int32_t kSameGridLine = 0x20000;

/// Word's border indices, in the order top, bottom, left, right (before, after, start, end).
constexpr std::array<int32_t, 4> kBorderSides = {-1, -3, -2, -4};

// Zero columns means that none were counted, and WriteSpans then leaves ColSpan out; the row span
// starts at 1 and keeps that value when Word cannot be asked.
struct CellSpans {
  int32_t columns = 0;
  int32_t rows = 1;
};

// One side of a cell: the width in eighths of a point, the colour with red in the lowest byte and
// Word's automatic colour already replaced by 0, black.
struct BorderSide {
  bool visible = false;
  int32_t style = 0;
  int32_t color = 0;
  int32_t width = 0;
};

// The attribute object is indirect, while the names, numbers and arrays put into it are created
// direct.
pdf::Object NewAttributeObject(const char* owner) {
  pdf::Object attribute;
  CallHost(pdf::StructWrite::CreateAttributeObject, CurrentElementCreation().document, MakeAtom(owner),
           kIndirectAttribute, &attribute);
  return attribute;
}

void Put(pdf::Object dictionary, const char* key, pdf::Object value) {
  CallHost(pdf::PdfObj::DictPut, dictionary, MakeAtom(key), value);
}

pdf::Object NameObject(const char* name) {
  return CallHost(pdf::PdfObj::NewName, CurrentObjDocument(), kDirect, MakeAtom(name));
}

pdf::Object FixedNumber(float value) {
  return CallHost(pdf::PdfObj::NewFixed, CurrentObjDocument(), kDirect, FixFromFloat(value));
}

pdf::Object ArrayOf(const std::array<pdf::Object, 4>& items) {
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, CurrentObjDocument(), kDirect, 4);
  for (int32_t i = 0; i < 4; ++i) CallHost(pdf::PdfObj::ArrayInsert, array, i, items[i]);
  return array;
}

// Word keeps red in the lowest byte, so going up from bit 0 gives the order red, green, blue that
// PDF wants. 0xFF8000 has the bytes 0x00, 0x80 and 0xFF and becomes about 0, 0.502, 1.
pdf::Object ColorArray(int32_t value) {
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, CurrentObjDocument(), kDirect, 3);
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t component = (value >> (8 * i)) & 0xFF;
    CallHost(pdf::PdfObj::ArrayInsert, array, i, FixedNumber(static_cast<float>(component / 255.0)));
  }
  return array;
}

/// Where the walk over the column edges starts for cell (r, c): after the record of the cell
/// before it in the row, when there is one.
size_t SpanWalkStart(const CTable& table, const word::Cell& cell, int32_t r, int32_t c, int32_t& previous) {
  // Without a usable predecessor the walk starts at the first record and measures from edge 0.
  previous = 0;
  if (c == 1) return 0;
  const int32_t pc = cell.Previous().ColumnIndex();
  // A preceding cell whose column is not smaller cannot lie in the same row, so its edge says
  // nothing about where this cell starts.
  if (pc >= c) return 0;
  for (size_t i = 0; i < table.m_columnEdges.size(); ++i) {
    if (table.m_columnEdges[i].row == r && table.m_columnEdges[i].column == pc) {
      // The index returned is the predecessor's own record. Its edge equals `previous`, so the
      // first step of the walk has difference 0 and adds no column.
      previous = table.m_columnEdges[i].edge;
      return i;
    }
  }
  return 0;
}

float SelectionRowNumber(const word::Selection& selection, word::WdInformation which) {
  return com::FromVariant<float>(selection.Information(which).ConvertedTo(com::VT_R4));
}

// The column span is the number of grid lines passed between the left edge and the cell's own
// record. Starting at 72 points, the edges 144, 145 and 216 give 2: 144 and 216 count, 145 is only
// one point further and does not.
void CountSpans(const CTable& table, const word::Cell& cell, const word::Selection& selection,
                CellSpans& spans) {
  const int32_t r = cell.RowIndex();
  const int32_t c = cell.ColumnIndex();
  int32_t previous = 0;
  for (size_t i = SpanWalkStart(table, cell, r, c, previous); i < table.m_columnEdges.size(); ++i) {
    const ColumnEdge& record = table.m_columnEdges[i];
    if (std::abs(record.edge - previous) >= kSameGridLine) ++spans.columns;
    // Moves on even when the edge was not counted, so each edge is compared with the record just
    // before it, not with the last counted one.
    previous = record.edge;
    if (record.row == r && record.column == c) break;
  }
  // Both numbers describe the current selection, so the cell must be selected already. A selection
  // from row 2 to row 4 gives 3.
  spans.rows =
      static_cast<int32_t>(SelectionRowNumber(selection, word::WdInformation::EndOfRangeRowNumber) -
                           SelectionRowNumber(selection, word::WdInformation::StartOfRangeRowNumber) + 1.0f);
}

// A nonzero m_uniform gives 1 by 1 without asking Word. Otherwise an error keeps the columns
// counted so far: if only the row numbers fail, ColSpan is still complete.
CellSpans ComputeSpans(const CTable& table, const word::Cell& cell, const word::Selection& selection) {
  if (table.m_uniform != 0) return {1, 1};
  CellSpans spans;
  if (!Swallow(ErrorKinds::Any, "CCell::WriteAttributes", [&] { CountSpans(table, cell, selection, spans); }))
    spans.rows = 1;
  return spans;
}

void WriteSpans(pdf::Object tableAttribute, const CellSpans& spans) {
  if (spans.columns != 0) PutInteger(tableAttribute, "ColSpan", spans.columns);
  PutInteger(tableAttribute, "RowSpan", spans.rows);
}

// Null for an alignment not listed here, and the caller then writes no BlockAlign.
const char* BlockAlignName(int32_t alignment) {
  switch (static_cast<word::WdCellVerticalAlignment>(alignment)) {
    case word::WdCellVerticalAlignment::Top:
      return "Before";
    case word::WdCellVerticalAlignment::Center:
      return "Middle";
    case word::WdCellVerticalAlignment::Bottom:
      return "After";
  }
  return nullptr;
}

void WriteBlockAlign(pdf::Object layout, const word::Cell& cell) {
  // A failed read counts as 0, which is Word's top alignment, so the cell gets "Before".
  const int32_t alignment = SwallowOr(ErrorKinds::Any, "CCell::WriteAttributes", 0,
                                      [&] { return static_cast<int32_t>(cell.VerticalAlignment()); });
  if (const char* name = BlockAlignName(alignment)) Put(layout, "BlockAlign", NameObject(name));
}

void WriteBackground(pdf::Object layout, const word::Cell& cell) {
  const int32_t cellColor = cell.Shading().BackgroundPatternColor();
  const int32_t tableColor = cell.Parent().Shading().BackgroundPatternColor();
  // A colour equal to the table's own is left out. Negative values, such as Word's automatic
  // colour, are not plain RGB and would give a wrong array.
  if (cellColor != tableColor && cellColor >= 0) Put(layout, "BackgroundColor", ColorArray(cellColor));
}

std::array<BorderSide, 4> ReadBorders(const word::Cell& cell) {
  const word::Borders borders = cell.Borders();
  std::array<BorderSide, 4> sides;
  for (size_t i = 0; i < sides.size(); ++i) {
    const word::Border border = borders.Item(kBorderSides[i]);
    sides[i].visible = border.Visible();
    sides[i].style = static_cast<int32_t>(border.LineStyle());
    const int32_t color = border.Color();
    sides[i].color = color == word::kAutomaticColor ? 0 : color;
    sides[i].width = border.LineWidth();
  }
  return sides;
}

// Compares with the first side only, which is enough for equality of all four.
template <typename Value>
bool AllEqual(const std::array<BorderSide, 4>& sides, Value BorderSide::*field) {
  for (const BorderSide& side : sides)
    if (side.*field != sides[0].*field) return false;
  return true;
}

/// One value when the four sides agree, else an array top, bottom, left, right.
template <typename Make>
pdf::Object SideValue(const std::array<BorderSide, 4>& sides, int32_t BorderSide::*field, Make make) {
  if (AllEqual(sides, field)) return make(sides[0]);
  return ArrayOf({make(sides[0]), make(sides[1]), make(sides[2]), make(sides[3])});
}

void WriteBorders(pdf::Object layout, const word::Cell& cell) {
  const std::array<BorderSide, 4> sides = ReadBorders(cell);
  // One visible side is enough to write all three border entries; the style and colour entries
  // then cover the hidden sides too.
  if (std::none_of(sides.begin(), sides.end(), [](const BorderSide& side) { return side.visible; })) return;
  Put(layout, "BorderStyle", SideValue(sides, &BorderSide::style, [](const BorderSide& s) {
        return NameObject(BorderStyleName(s.style));
      }));
  Put(layout, "BorderColor",
      SideValue(sides, &BorderSide::color, [](const BorderSide& s) { return ColorArray(s.color); }));
  // With equal widths SideValue calls the lambda for the top side only, so a hidden top must not
  // turn the shared width into 0. With unequal widths each hidden side gets 0: widths 4, 4, 8, 8
  // with the left side hidden give 0.5, 0.5, 0, 1 point.
  const bool equalWidths = AllEqual(sides, &BorderSide::width);
  Put(layout, "BorderThickness", SideValue(sides, &BorderSide::width, [equalWidths](const BorderSide& s) {
        const bool counts = equalWidths || s.visible;
        return FixedNumber(counts ? static_cast<float>(s.width) * 0.125f : 0.0f);
      }));
}

pdf::Object AttributeArray(const std::vector<pdf::Object>& attributes) {
  const auto count = static_cast<int32_t>(attributes.size());
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, CurrentObjDocument(), kDirect, count);
  for (int32_t i = 0; i < count; ++i) CallHost(pdf::PdfObj::ArrayInsert, array, i, attributes[i]);
  return array;
}

// Null unless the cell's parent is a CRow and that row's parent is a CTable; a row that is its own
// parent counts as having no table.
const CTable* TableOfCell(const CCell& cell) {
  const auto* row = dynamic_cast<const CRow*>(cell.m_parent);
  if (row == nullptr || row == cell.m_parent->m_parent) return nullptr;
  return dynamic_cast<const CTable*>(row->m_parent);
}

}  // namespace

// A cell outside a table keeps its two empty attribute objects in m_attributeObjects but gets no
// m_attributeValue. The same holds when reading the shading or borders throws, since those errors
// are not swallowed here.
void CCell::WriteAttributes(const word::Cell& cell) {
  m_pdfDocument = CurrentObjDocument();
  const pdf::Object tableAttribute = NewAttributeObject("Table");
  const pdf::Object layout = NewAttributeObject("Layout");
  m_attributeObjects.push_back(tableAttribute);
  m_attributeObjects.push_back(layout);
  const CTable* table = TableOfCell(*this);
  if (table == nullptr) return;
  // Must come before the selection is requested and the spans are computed, or the row numbers
  // would belong to whatever was selected before.
  cell.Select();
  const word::Selection selection = RequestDocumentSelection();
  WriteSpans(tableAttribute, ComputeSpans(*table, cell, selection));
  WriteBlockAlign(layout, cell);
  WriteBackground(layout, cell);
  WriteBorders(layout, cell);
  m_attributeValue = AttributeArray(m_attributeObjects);
}

}  // namespace vlmx
