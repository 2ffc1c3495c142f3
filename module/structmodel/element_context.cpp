/*
 * Reads the PdfObj document and the PDF/A setting from the global conversion context anew at each
 * call, and throws when there is no context instead of returning a default.
 */
#include "module/structmodel/element_context.h"

#include "module/include/conversion_context.h"
#include "platform/com/error.h"

namespace vlmx {

namespace {

const CConversionContext& CurrentRequest() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

}  // namespace

pdf::ObjDocument CurrentObjDocument() { return CurrentRequest().pdfObjDocument; }

bool CurrentRequestIsPdfA() { return CurrentRequest().settings.pdfAConformance != 0; }

}  // namespace vlmx
