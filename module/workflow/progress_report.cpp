#include "module/workflow/progress_report.h"

#include <string>

#include "module/workflow/converter_install_path.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/progress.h"
#include "platform/win/module_table.h"

namespace vlmx {

namespace {

// Found once; an empty answer is looked for again on the next report.
win::HMODULE AddinLibrary() {
  static win::HMODULE cached = nullptr;
  if (cached == nullptr)
    cached = FindOrLoadConverterSibling(addin::kAddinLibrary, addin::kAddinLibraryFromConverter);
  return cached;
}

}  // namespace

bool ReportProgressToAddin(int32_t step, float percent, std::u16string_view text, com::IDispatch* status,
                           bool flag, bool reset) {
  const com::Ptr<com::IDispatch> statusObject(status);
  const float forwardedPercent = reset ? 0.0f : percent;
  const std::u16string forwardedText = reset ? std::u16string() : std::u16string(text);
  const bool forwardedFlag = reset ? false : !flag;
  if (statusObject && GetProperty(statusObject.Get(), addin::progress::Cancelled)) return true;
  const win::HMODULE library = AddinLibrary();
  if (library == nullptr) return true;
  // Without the export no report can be made, which the caller takes as a stop.
  const win::FARPROC update = win::GetProcAddress(library, addin::kUpdateProgressExport);
  if (update == nullptr) return true;
  com::Ptr<com::IDispatch> calleeReference = statusObject;
  return win::ProcAs<addin::UpdateProgressFn>(update)(step, forwardedPercent, forwardedText.c_str(),
                                                      calleeReference.Detach(), forwardedFlag) != 0;
}

}  // namespace vlmx
