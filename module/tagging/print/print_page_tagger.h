// PrintPageTagger: the page tagging of the print route as the structure pass drives it: the
// page record's set-up, the walk, the page passes and the shapes' layout attributes.
#pragma once

#include <memory>

#include "module/tagging/print/page_steps.h"
#include "module/tagging/print/printed_page_tagger.h"

namespace vlmx {

/// The tagger with the artifact, shape and page-pass steps given; without steps, the pages are
/// tagged with PlainPageSteps.
std::unique_ptr<PrintedPageTagger> MakePrintedPageTagger(std::unique_ptr<PageSteps> steps = nullptr);

/// Forgets what an earlier pass left: the pending marker and the section cursor.
void ResetPrintedPageMarkers();

}  // namespace vlmx
