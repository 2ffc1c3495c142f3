// The process-wide tables that the marking, the page tagging, the rework and the post-passes
// share. They start empty when the module loads and are used on Word's thread only; nothing
// locks them.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// A kid of a page with its box, as the page reorder collects it.
struct PageKidBox {
  pdf::Element element;
  pdf::FixedRect box;
};

/// An element merged across a page break, with the 0-based page it continues on.
struct ContinuedElement {
  pdf::Element element;
  int32_t page = 0;
};

/// Kid index -> element and box (CollectPageKidBoxes; emptied by ProcessTextBoxes).
extern std::map<int32_t, PageKidBox> g_PageKidBoxes;
/// 1-based pages that hold floating objects.
extern std::set<int32_t> g_FloatingObjectPages;
/// Page index -> "Header" element; the listener puts a null entry for every new page.
extern std::map<int32_t, pdf::Element> g_mapHeaderElements;
/// Page index -> "Footer" element.
extern std::map<int32_t, pdf::Element> g_mapFooterElements;
/// Elements merged across page breaks.
extern std::vector<ContinuedElement> g_ContinuedElements;
/// "Table" elements of the section lists (emptied by the post-processing step).
extern std::vector<pdf::Element> g_SectionTables;
// The path of the exported tables HTML, the complex-script language ids and the underline styles
// that the marking looks for are the document-preparation context's (module/marking).

/// Empties the tables that describe one document's pages and elements, so that a conversion
/// never meets those of an earlier, cancelled or failed one. Called when a conversion starts.
void ResetDocumentTaggingTables();

}  // namespace vlmx
