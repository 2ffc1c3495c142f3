/*
 * Stores the given page handle in the context without comparing it with the former one.
 */
#include "module/tagging/rework/rework_page.h"

#include "module/tagging/tagging_context.h"

namespace vlmx {

com::HRESULT BeginPdfPage(TaggingContext& context, pdf::Object page) {
  context.m_currentPage = page;
  return com::S_OK;
}

}  // namespace vlmx
