#include "module/workflow/three_d_support.h"

#include "module/workflow/converter_install_path.h"
#include "platform/win/module_table.h"

namespace vlmx {

namespace {

constexpr char16_t kProbeLibrary[] = u"\\Qkalv64.dll";
constexpr char kProbeExport[] = "IsPendrix3DInstalled";
using ProbeFn = int32_t();

int32_t AskProbe() {
  win::HMODULE probe = win::LoadLibraryW(GetConverterInstallPath() + kProbeLibrary);
  if (probe == nullptr) return 0;
  const win::FARPROC ask = win::GetProcAddress(probe, kProbeExport);
  const int32_t answer = ask != nullptr && win::ProcAs<ProbeFn>(ask)() != 0 ? 1 : 0;
  win::FreeLibrary(probe);
  return answer;
}

}  // namespace

int32_t Is3DSupportInstalled() {
  static const int32_t installed = AskProbe();
  return installed;
}

}  // namespace vlmx
