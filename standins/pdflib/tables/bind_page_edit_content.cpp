// PageEditContent: a page's live content.
#include "platform/pdf/page_edit_content.h"

#include <map>

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace content = pdf::PageEditContent;

/// The attribute words that callers keep per page, by (document serial, page node).
std::map<std::pair<uint32_t, NodeId>, int32_t>& PageAttributes() {
  // Allocated on first use and never deleted, so the map outlives static destruction and can still
  // be used by late calls. The document serial in the key keeps equal node ids from different
  // documents apart.
  static auto* attributes = new std::map<std::pair<uint32_t, NodeId>, int32_t>;
  return *attributes;
}

}  // namespace

void BindPageEditContent(pdf::TableBuilder& tables) {
  // Acquire, Release and WriteBack all resolve the page first and then act on the cache of that
  // page's document. The client id and the flags word are accepted but have no effect here.
  tables.Bind(content::Acquire, Guard([](pdf::Page p, pdf::ContentClientId, int32_t) {
                const ResolvedPage page = FromPage(p);
                return ToContent(*page.document, page.document->Contents().AcquirePage(page.page));
              }));
  tables.Bind(content::Release, Guard([](pdf::Page p, pdf::ContentClientId, int32_t) {
                const ResolvedPage page = FromPage(p);
                page.document->Contents().ReleasePage(page.page);
              }));
  tables.Bind(content::WriteBack, Guard([](pdf::Page p, pdf::ContentClientId, int32_t) {
                const ResolvedPage page = FromPage(p);
                page.document->Contents().WriteBack(page.page);
              }));
  // Works on the whole document's cache, unlike Release above, which names one page.
  tables.Bind(content::ReleaseParsedPages, Guard([](pdf::Document d, pdf::ContentClientId) {
                FromDocument(d).Contents().ReleasePageObjects();
              }));
  tables.Bind(content::PageAttributes, Guard([](pdf::Page p) {
                const ResolvedPage page = FromPage(p);
                // Uses find instead of the index operator so that reading a page that was never
                // set returns 0 without adding an entry.
                const auto found = PageAttributes().find({page.document->Serial(), page.page});
                return found == PageAttributes().end() ? 0 : found->second;
              }));
  tables.Bind(content::SetPageAttributes, Guard([](pdf::Page p, int32_t value) {
                const ResolvedPage page = FromPage(p);
                // Adds the entry or overwrites it: after setting 5 and then 7, PageAttributes
                // returns 7.
                PageAttributes()[{page.document->Serial(), page.page}] = value;
              }));
}

}  // namespace standins::pdflib
