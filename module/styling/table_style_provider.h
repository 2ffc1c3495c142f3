// CTableStyleProvider: the look of the document's tables (borders, shading, widths, spans,
// alignment, padding) taken from Word's own filtered-HTML export and written onto the "Table",
// "TR", "TD" and "TH" elements of the dynamic view.
#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/dispatch_client.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// The name of the export file in the temporary folder.
inline constexpr const char16_t* kTablesHtmlFileName = u"vlmx_tables.html";

/// Where the walk over the HTML stands: the current `table` (or the element a search starts at)
/// and whether a `div` wraps it.
struct HtmlTableCursor {
  const tinyxml2::XMLElement* current = nullptr;
  bool inWrapper = false;
};

/// One run of the table styling over one Word document.
class CTableStyleProvider {
 public:
  CTableStyleProvider(com::Dispatch document, pdf::DynamicView view);

  /// The temporary folder's path + "vlmx_tables.html"; empty when the folder cannot be read.
  std::u16string GetTablesHtmlPath() const;
  /// Exports the document as filtered HTML to the path; its shapes, inline shapes and frames are
  /// taken out for the save and brought back by one Undo. E_FAIL without tables or path, or on
  /// failure (which records the dynamic view's failure).
  com::HRESULT SaveTablesAsHTML(const std::u16string& path);
  /// Reads the export back and styles the listed "Table" elements in order; E_FAIL when the file
  /// cannot be read or a table's rows do not match.
  com::HRESULT ApplyTableStylesFromHtml(const std::vector<pdf::Element>& tables);

  /// Reads the file, cleans it into XHTML with libtidy and parses it; 0 or E_FAIL.
  static int32_t LoadCleanTablesHtml(const std::u16string& path, tinyxml2::XMLDocument& xml);
  /// Moves the cursor to the next HTML table from its element (included or not), within its
  /// container and the `div` siblings that follow it.
  void NextHtmlTable(HtmlTableCursor& cursor, bool includeCurrent);
  /// Sets the text width from the first section's page setup; 612 points when it cannot be read.
  void ComputeTextWidth();

  /// Styles a table, its rows and cells (and their nested tables when asked) from an HTML
  /// `table`, then its width; E_FAIL when the rows do not match or an error is met.
  com::HRESULT MatchTableRows(pdf::Element table, const tinyxml2::XMLElement* htmlTable, bool hasNested);
  /// Pairs and styles the tables nested in one cell.
  void ApplyNestedTableStyles(pdf::Element cell, const tinyxml2::XMLElement* td);
  /// Writes the table's "width" in percent of the text width.
  void SetTableWidthPercent(pdf::Element table, float widthSum);

  /// The attributes of the `div` that wraps the current table.
  const tinyxml2::XMLAttribute* WrapperAttributes() const { return wrapperAttributes_; }
  float TextWidth() const { return textWidth_; }

 private:
  com::HRESULT StyleTablesInOrder(const std::vector<pdf::Element>& tables,
                                  const tinyxml2::XMLElement* firstDiv, const tinyxml2::XMLElement* current);
  void StyleRowCells(pdf::Element row, const tinyxml2::XMLElement* tr, bool firstRow, bool hasNested,
                     bool& borderFlag, float& widthSum);
  void RecordRowsMismatch();

  com::Dispatch document_;
  std::u16string documentName_;
  const tinyxml2::XMLAttribute* wrapperAttributes_ = nullptr;
  float textWidth_ = 0.0f;
  pdf::DynamicView view_;
};

/// Writes the attributes of one HTML element (a wrapping `div`, a `table`, a `tr` or a `td`) as
/// dynamic-view properties of its structure element. `borderFlag` carries a table's `border`
/// "1" down to its cells; `widthSum` (may be null) sums the inline widths of first-row cells.
void HandleCompositeAttributes(const tinyxml2::XMLAttribute* attributes, pdf::Element element,
                               bool& borderFlag, float* widthSum, pdf::DynamicView view);

/// The `td` to pair with a row's first cell: a filler `td` that Word adds before the cells is
/// skipped when the HTML row has more cells than the structure row.
const tinyxml2::XMLElement* SkipFillerCell(pdf::Element row, const tinyxml2::XMLElement* td);

}  // namespace vlmx
