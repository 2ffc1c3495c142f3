#include "module/tagging/tagging_globals.h"

#include "module/styling/section_columns.h"

namespace vlmx {

std::map<int32_t, PageKidBox> g_PageKidBoxes;
std::set<int32_t> g_FloatingObjectPages;
std::map<int32_t, pdf::Element> g_mapHeaderElements;
std::map<int32_t, pdf::Element> g_mapFooterElements;
std::vector<ContinuedElement> g_ContinuedElements;
std::vector<pdf::Element> g_SectionTables;

void ResetDocumentTaggingTables() {
  g_FloatingObjectPages.clear();
  g_ContinuedElements.clear();
  MultiColumnSectionPages().clear();
  g_mapHeaderElements.clear();
  g_mapFooterElements.clear();
}

}  // namespace vlmx
