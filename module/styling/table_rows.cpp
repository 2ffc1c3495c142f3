// The rows and cells of one exported HTML table walked with the rows and cells of its "Table"
// element, the tables nested in its cells, and the table's width.
#include <algorithm>
#include <cstring>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/module_logger.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/host_element_classes.h"
#include "module/styling/table_style_provider.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/table_rows.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/text.h"

namespace vlmx {

namespace {

using tinyxml2::XMLElement;

// Compared as a whole string, so a `td` whose style differs by a single character is not taken for
// a filler.
constexpr const char* kFillerCellStyle = "border:none;padding:0in 0in 0in 0in";
constexpr const char* kRowsMismatchLine = "DynamicPDFCreationFailureReason->TableRowsMismatch";
constexpr const char* kMultiColumnClass = "MultiColumnTable";
constexpr float kWholeWidth = 100.0f;

bool IsNamed(const XMLElement* element, const char* name) {
  return element != nullptr && std::strcmp(element->Name(), name) == 0;
}

bool IsCellType(pdf::Atom type) { return type == GetTDAtom() || type == GetTHAtom(); }

/// The kid of an element at an index when it is an element; none otherwise.
pdf::Element ElementKidAt(pdf::Element parent, int32_t index) {
  const StructKid kid = ReadStructKid(parent, index);
  return kid.IsElement() ? kid.element : pdf::Element();
}

// Counts TD and TH kids and leaves out artifacts and content that is not an element, so the number
// can be compared with the `td` count of an HTML row.
int32_t CountStructureCells(pdf::Element row) {
  int32_t cells = 0;
  for (int32_t i = 0; i < KidCountOf(row); ++i) {
    const pdf::Element kid = ElementKidAt(row, i);
    if (!kid.IsNone() && IsCellType(TypeOf(kid))) ++cells;
  }
  return cells;
}

// Counts from the given `td` onward, that one included; null gives 0.
int32_t CountHtmlCells(const XMLElement* td) {
  int32_t cells = 0;
  for (; td != nullptr; td = td->NextSiblingElement("td")) ++cells;
  return cells;
}

bool HasFillerStyle(const XMLElement* td) {
  for (const tinyxml2::XMLAttribute* a = td->FirstAttribute(); a != nullptr; a = a->Next())
    if (std::strcmp(a->Name(), "style") == 0 && std::strcmp(a->Value(), kFillerCellStyle) == 0) return true;
  return false;
}

/// Where the next HTML row is: a `thead`'s rows come before the rows that follow it.
struct HtmlRowCursor {
  const XMLElement* tr = nullptr;
  bool inHead = false;

  // Enters a `thead` only when it is the table's first element; otherwise starts at the first `tr`
  // that is a direct child of the table.
  explicit HtmlRowCursor(const XMLElement* table) {
    const XMLElement* first = table->FirstChildElement();
    inHead = IsNamed(first, "thead");
    tr = inHead ? first->FirstChildElement("tr") : table->FirstChildElement("tr");
  }

  // Needs a non-null `tr`. With a `thead` of two rows followed by a third row, the cursor gives
  // the two head rows, then leaves the head and gives the third. A `thead` met later among the
  // rows is entered the same way.
  void Advance() {
    if (inHead) {
      const XMLElement* head = tr->Parent()->ToElement();
      tr = tr->NextSiblingElement("tr");
      if (tr == nullptr) {
        tr = head->NextSiblingElement("tr");
        inHead = false;
      }
      return;
    }
    const XMLElement* next = tr->NextSiblingElement();
    inHead = IsNamed(next, "thead");
    tr = inHead ? next->FirstChildElement("tr") : next;
  }
};

/// Empty cells before the first styled one are the table tagging's placeholders: taken out.
bool IsLeadingPlaceholder(pdf::Element cell) { return KidCountOf(cell) == 0 || HasSingleArtifactKid(cell); }

}  // namespace

// Styles the table first, then pairs its TR kids with the HTML rows in order. Running out of HTML
// rows is a mismatch; HTML rows left over at the end are ignored. A null `htmlTable` counts as
// success.
com::HRESULT CTableStyleProvider::MatchTableRows(pdf::Element table, const XMLElement* htmlTable,
                                                 bool hasNested) {
  if (htmlTable == nullptr) return com::S_OK;
  com::HRESULT hr = com::S_OK;
  const bool ran = Swallow(ErrorKinds::Any, "MatchTableRows", [&] {
    HostFrame frame;
    const int32_t kids = KidCountOf(table);
    float widthSum = 0.0f;
    // Shared by the table, its rows and its cells, so what the table's attributes set here reaches
    // the cells. Each call starts with its own flag, so a nested table does not inherit it.
    bool borderFlag = false;
    HandleCompositeAttributes(htmlTable->FirstAttribute(), table, borderFlag, nullptr, view_);
    HtmlRowCursor rows(htmlTable);
    for (int32_t k = 0; k < kids; ++k) {
      if (rows.tr == nullptr) {
        RecordRowsMismatch();
        hr = com::E_FAIL;
        break;
      }
      const pdf::Element row = ElementKidAt(table, k);
      // Kids that are not rows are skipped without advancing the HTML cursor, which keeps the
      // remaining rows paired.
      if (row.IsNone() || TypeOf(row) != GetTRAtom()) continue;
      HandleCompositeAttributes(rows.tr->FirstAttribute(), row, borderFlag, nullptr, view_);
      StyleRowCells(row, rows.tr, k == 0, hasNested, borderFlag, widthSum);
      rows.Advance();
    }
    // Also runs after a mismatch, since the break above leaves only the loop. The width then rests
    // on the drawn box and on whatever the first row has added.
    SetTableWidthPercent(table, widthSum);
  });
  return ran ? hr : com::E_FAIL;
}

// Walks the row's kids and the `td` elements side by side. With kids [empty TD, TD a, artifact, TD
// b] and two `td` elements, the empty TD and the artifact are removed, a gets the first `td` and b
// the second. Once the `td` elements run out, the remaining kids stay as they are.
void CTableStyleProvider::StyleRowCells(pdf::Element row, const XMLElement* tr, bool firstRow, bool hasNested,
                                        bool& borderFlag, float& widthSum) {
  const XMLElement* td = tr->FirstChildElement("td");
  if (td == nullptr) return;
  // Done before any placeholder is removed, so placeholders still count as structure cells in the
  // comparison with the HTML row.
  td = SkipFillerCell(row, td);
  int32_t cells = KidCountOf(row);
  bool leading = true;
  for (int32_t i = 0; i < cells && td != nullptr;) {
    const pdf::Element cell = ElementKidAt(row, i);
    const pdf::Atom type = cell.IsNone() ? pdf::kInvalidAtom : TypeOf(cell);
    // A removed placeholder uses up no `td`. The index stays where it is because the next kid
    // moves into the freed position, and the count drops by one to match.
    if (IsCellType(type) && leading && IsLeadingPlaceholder(cell)) {
      RemoveElementKid(row, cell);
      --cells;
    } else if (IsCellType(type)) {
      // From here on an empty cell is a real one: it is kept and takes a `td` of its own.
      leading = false;
      HandleCompositeAttributes(td->FirstAttribute(), cell, borderFlag, firstRow ? &widthSum : nullptr,
                                view_);
      if (hasNested) ApplyNestedTableStyles(cell, td);
      td = td->NextSiblingElement("td");
      ++i;
    } else if (type == GetArtifactAtom()) {
      RemoveElementKid(row, cell);
      --cells;
    } else {
      ++i;
    }
  }
}

// Does nothing once the dynamic view is marked as failed, so a later mismatch neither logs again
// nor replaces the earlier failure.
void CTableStyleProvider::RecordRowsMismatch() {
  CConversionContext* context = g_pConversionContext;
  if (context == nullptr || context->dynamicViewFailed) return;
  LogModuleLine(GetModuleLogger(), win::Utf16ToUtf8(documentName_));
  LogModuleLine(GetModuleLogger(), kRowsMismatchLine);
  context->SetDynamicViewFailure(dynamic_view_failure::TableRowsDiffer);
}

// With three `td` elements against two structure cells and a filler style on the first, the second
// `td` is returned. Both conditions must hold; otherwise, or on an error, the `td` passed in is
// returned. The result is null when the skipped filler was the last `td`.
const XMLElement* SkipFillerCell(pdf::Element row, const XMLElement* td) {
  const XMLElement* result = td;
  TryHostStep("SkipFillerCell", [&] {
    if (td != nullptr && CountHtmlCells(td) > CountStructureCells(row) && HasFillerStyle(td))
      result = td->NextSiblingElement("td");
  });
  return result;
}

// Pairs the cell's Table kids with the HTML tables found from the cell's first element onward,
// stopping when either side runs out.
void CTableStyleProvider::ApplyNestedTableStyles(pdf::Element cell, const XMLElement* td) {
  const XMLElement* first = td->FirstChildElement();
  if (first == nullptr) return;
  HtmlTableCursor cursor{first, false};
  NextHtmlTable(cursor, true);
  TryHostStep("ApplyNestedTableStyles", [&] {
    for (int32_t j = 0; j < KidCountOf(cell) && cursor.current != nullptr; ++j) {
      const pdf::Element nested = ElementKidAt(cell, j);
      if (nested.IsNone() || TypeOf(nested) != GetTableAtom()) continue;
      if (cursor.inWrapper) {
        bool tableBorder = false;
        HandleCompositeAttributes(wrapperAttributes_, nested, tableBorder, nullptr, view_);
      }
      // Passing false keeps the styling to one level of nesting. The result is not used, so a
      // nested mismatch does not fail the outer table, though RecordRowsMismatch still records it.
      MatchTableRows(nested, cursor.current, false);
      NextHtmlTable(cursor, false);
    }
  });
}

void CTableStyleProvider::SetTableWidthPercent(pdf::Element table, float widthSum) {
  TryHostStep("SetTableWidthPercent", [&] {
    pdf::FixedRect box = kEmptyFixedRect;
    GetStructElemBBox(table, &box, {}, false);
    const float drawn = CallHost(pdf::PendSupport::FixedToFloat, box.right) -
                        CallHost(pdf::PendSupport::FixedToFloat, box.left);
    // Takes the larger of the drawn width and the sum of the first row's inline widths, so a
    // missing or narrow box does not shrink the table.
    const float width = std::max(drawn, widthSum);
    float percent = kWholeWidth;
    // A width of 234 in a text width of 468 gives 50 percent. A table as wide as the text or wider
    // stays at 100, and so does one styled while textWidth_ is still 0, which also avoids a
    // division by zero.
    if (textWidth_ > width) percent = width * kWholeWidth / textWidth_;
    HostElementClasses classes(table);
    const int32_t parts = GetClassNumber(classes, kMultiColumnClass);
    // The percentage is multiplied by the class number and capped: 30 percent with 2 parts gives
    // 60, and 60 percent with 2 parts gives 100.
    if (parts > 1) percent = std::min(static_cast<float>(parts) * percent, kWholeWidth);
    const pdf::ViewStyle style = GetDynamicViewStyle(table, view_);
    if (style.IsNone()) return;
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, MakeAtom("width"), percent,
             pdf::kStylePercent);
  });
}

}  // namespace vlmx
