/*
 * Reads the global conversion context on each call, so no answer is cached.
 */
#include "module/tagging/rework/rework_route.h"

#include "module/include/conversion_context.h"

namespace vlmx {

bool OnDynamicRoute() {
  return g_pConversionContext != nullptr && IsDynamicPDFCreationActive(*g_pConversionContext);
}

}  // namespace vlmx
