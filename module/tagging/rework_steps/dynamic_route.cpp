#include "module/tagging/rework_steps/dynamic_route.h"

#include "module/include/conversion_context.h"

namespace vlmx {

bool IsDynamicRoute() {
  return g_pConversionContext != nullptr && IsDynamicPDFCreationActive(*g_pConversionContext);
}

}  // namespace vlmx
