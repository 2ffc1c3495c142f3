// PrintPageTagger: the page tagging of the print route as the structure pass drives it: the
// page record's set-up, the walk, the page passes and the shapes' layout attributes.
#pragma once

#include <memory>

#include "module/tagging/print/page_steps.h"
#include "module/tagging/print/printed_page_tagger.h"

namespace vlmx {

/// The tagger with the artifact and shape steps given; without steps, those of a tagged page
/// (PrintPageSteps). After each walk the page's elements are attached and, where the page asks
/// for it, its regions ordered.
std::unique_ptr<PrintedPageTagger> MakePrintedPageTagger(std::unique_ptr<PageSteps> steps = nullptr);

/// Forgets what an earlier pass left: the pending markers of the paragraph tagger and of the
/// link pass, and the section cursor.
void ResetPrintedPageMarkers();

}  // namespace vlmx
