// The GoTo action of a link annotation: a view of a page of the document, and the pages that
// links may lead to.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace word {
class Document;
}

namespace vlmx {

class CConversionContext;
class CHyperlink;
struct ConversionSettings;

/// Whether a 0-based page lies outside the page range that the conversion was asked for.
bool OutsideRequestedRange(const ConversionSettings& settings, int32_t pageIndex);

/// Takes an annotation off its page.
void RemoveAnnotationFromPage(pdf::Page page, pdf::Annotation annotation);

/// Gives the annotation a GoTo action to a view of `target`, a page of the output, in the fit of
/// the link-view setting at the reader's zoom, showing `box`.
void PutGoToView(const CConversionContext& request, pdf::Annotation annotation, pdf::Page target,
                 const pdf::FixedRect& box);

/// Gives a paragraph link's annotation a GoTo action to the 0-based page of the output, showing
/// the geometry of the link's Word range, or the top of the page when it has none.
void PutLinkGoToAction(const CConversionContext& request, pdf::Annotation annotation, int32_t pageIndex,
                       const CHyperlink& link);

/// The 0-based page of a bookmark of the Word document; Word's errors pass as com::Error.
int32_t BookmarkPageIndex(const word::Document& document, std::u16string_view name);

}  // namespace vlmx
