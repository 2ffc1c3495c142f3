/*
 * Hands out the request's context and add-in settings, throwing E_POINTER when unset, so callers
 * need no null check. The settings pointer is borrowed, not add-referenced.
 */
#include "module/include/request_access.h"

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "platform/com/error.h"

namespace vlmx {

CConversionContext& RequestContext() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

com::IDispatch* AddinSettings() {
  if (!g_spAddinSettings) throw com::Error(com::E_POINTER, "no add-in settings");
  return g_spAddinSettings.Get();
}

}  // namespace vlmx
