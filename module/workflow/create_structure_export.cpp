// The export of the print route's last step, with the page tagging of the printed pages.
#include <memory>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/tagging/print/print_page_tagger.h"
#include "module/tagging/print/printed_page_tagger.h"
#include "module/workflow/create_structure.h"

VLMX_EXPORT void VellumixCreateStructure(const char16_t* outputPath, const char16_t* secondPdfPath) {
  try {
    const std::unique_ptr<vlmx::PrintedPageTagger> tagger = vlmx::MakePrintedPageTagger();
    vlmx::CreateStructure(outputPath != nullptr ? outputPath : u"",
                          secondPdfPath != nullptr ? secondPdfPath : u"", *tagger);
  } catch (...) {
    vlmx::SwallowCurrent(vlmx::ErrorKinds::Any, "VellumixCreateStructure");
    if (vlmx::g_nLastError == vlmx::last_error::Success) vlmx::g_nLastError = vlmx::last_error::Failure;
  }
}
