// The print route's last step: the structure tree of the first print built from the objects
// tree and the second print, then bookmarks, metadata, conformance, security and the save.
#pragma once

#include <string>

namespace vlmx {

class CConversionContext;
class PrintedPageTagger;

/// Builds and saves the tagged PDF: opens the second print, runs the structure pass with
/// `tagger` and finishes the first print. A cancel during the pass, a second print that cannot be
/// opened and any failure save nothing and leave both PDFs closed; every failure but the cancel
/// sets g_nLastError to -1 (when it was 0). With tagging off it does nothing, as the PDF is
/// finished already.
void CreateStructureBody(CConversionContext& context, const std::u16string& outputPath,
                         const std::u16string& secondPdfPath, PrintedPageTagger& tagger);

/// The export's work: nothing without a request; a cancel at the first report leaves it as it
/// is; otherwise the body runs and the request ends, whatever the body met.
void CreateStructure(const std::u16string& outputPath, const std::u16string& secondPdfPath,
                     PrintedPageTagger& tagger);

}  // namespace vlmx
