#include "module/structmodel/element_context.h"

#include "module/include/conversion_context.h"
#include "platform/addin/strings.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error.h"

namespace vlmx {

namespace {

const CConversionContext& CurrentRequest() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

}  // namespace

pdf::ObjDocument CurrentObjDocument() { return CurrentRequest().pdfObjDocument; }

UiLanguageSource RequestUiLanguage() {
  return [] {
    const CConversionContext& request = CurrentRequest();
    if (!request.addinStrings) throw com::Error(com::E_POINTER, "no add-in strings");
    const com::Dispatch strings{com::Ptr<com::IDispatch>(request.addinStrings)};
    return strings.Call<int32_t>(addin::strings::UiLanguage.id);
  };
}

bool CurrentRequestIsPdfA() { return CurrentRequest().settings.pdfAConformance != 0; }

}  // namespace vlmx
