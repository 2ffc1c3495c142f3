// The annotations of a complete link of the link pass, with their look and their actions: URI,
// Launch of a file, or GoTo a page of the document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

class CHyperlink;
struct PageTagRecord;

/// One "Link" annotation on the record's page per collected rectangle of the link (a link to a
/// known page gets one per different rectangle), then empties the link's rectangles. `printed` is
/// the link's text as the page shows it, which describes a link whose Word text says nothing.
void FinishLink(PageTagRecord& record, CHyperlink& link, std::u16string_view printed);

/// A URI action for a web or mail target; without a PDF/A or PDF/X level and with file links on,
/// a Launch action of the file (SetFileLaunchAction); none otherwise.
void MakeLinkAction(PageTagRecord& record, pdf::Annotation annotation, const CHyperlink& link);

/// A GoTo action to the link's page, or to the page of the Word bookmark its target names.
void GoToBookmarkPage(PageTagRecord& record, pdf::Page page, pdf::Annotation annotation,
                      std::u16string_view target, const CHyperlink& link);

/// A GoTo action to a 0-based page: outside the requested page range the annotation is taken off
/// the page; -1 or a page past the document's end leads to the last page.
void MakeGoToAction(PageTagRecord& record, pdf::Page page, pdf::Annotation annotation, int32_t pageIndex,
                    const CHyperlink& link);

}  // namespace vlmx
