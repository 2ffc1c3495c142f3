/*
 * Answers no unless both contexts exist, dynamic creation is active, the header and footer field
 * equals exactly 1 and the enabling field is nonzero.
 */
#include "module/tagging/header_footer_tagging.h"

#include "module/include/conversion_context.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

bool IsHeaderFooterTaggingOn(const TaggingContext* context) {
  if (context == nullptr || g_pConversionContext == nullptr) return false;
  return IsDynamicPDFCreationActive(*g_pConversionContext) && context->m_hasHeadersFooters == 1 &&
         context->isHeaderFooterEnabled != 0;
}

}  // namespace vlmx
