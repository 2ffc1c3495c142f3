#include "module/marking/marking_settings.h"

#include "platform/com/error.h"

namespace vlmx::marking {

CConversionContext& Request() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

}  // namespace vlmx::marking
