// The top of the dynamic view's structure tree: a "Document" element, with the content regrouped
// into nested sections by heading level and each page's header and footer in reading order.
#pragma once

#include <cstdint>
#include <map>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The process-wide atom of "Document".
pdf::Atom GetDocumentAtom();

/// Puts a "Document" element at the top of the tree in place of the root's first kid; with
/// "SectionizeHeadings" on, regroups that kid's content into nested "Sect" elements by heading
/// level. Host errors are swallowed; what the regrouping had not moved yet is appended to the
/// Document element. Always true.
bool BuildDocumentRoot(pdf::Document document, pdf::DynamicView view);

/// The header and footer elements of the document's pages by 0-based page index.
struct PagePagination {
  std::map<int32_t, pdf::Element>* headers = nullptr;
  std::map<int32_t, pdf::Element>* footers = nullptr;
};

/// Appends to `parent`, for each page boundary from `*lastPage` up to `untilPage`, the footer of
/// the page that ends and the header of the page that starts; `*lastPage` becomes `untilPage`.
void InsertPageHeadersAndFooters(const PagePagination& pages, int32_t* lastPage, int32_t untilPage,
                                 pdf::Element parent);

}  // namespace vlmx
