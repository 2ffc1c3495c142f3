/*
 * Hands out the global conversion context and its preparation context as references, so that
 * callers need no null test of their own: a missing one surfaces as an E_POINTER error.
 */
#include "module/tagging/print/print_request.h"

#include "module/include/conversion_context.h"
#include "module/marking/doc_prep_context.h"
#include "platform/com/error.h"

namespace vlmx {

CConversionContext& PrintRequest() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

DocPrepContext& PrintPreparation() {
  CConversionContext& request = PrintRequest();
  if (!request.docPrep) throw com::Error(com::E_POINTER, "no document preparation context");
  return *request.docPrep;
}

}  // namespace vlmx
