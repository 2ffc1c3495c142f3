#include "module/workflow/three_d_support.h"

#include "module/media/three_d_support.h"
#include "module/workflow/converter_install_path.h"
#include "platform/win/module_table.h"

namespace vlmx {

namespace {

using ProbeFn = int32_t();

/// The probe's view of the platform: the converter's folder and the module table.
class HostThreeDSupport : public ThreeDSupportEnvironment {
 public:
  std::u16string ConverterInstallPath() override { return GetConverterInstallPath(); }

  std::optional<int32_t> CallLibraryExport(std::u16string_view libraryPath,
                                           std::string_view exportName) override {
    win::HMODULE library = win::LoadLibraryW(libraryPath);
    if (library == nullptr) return std::nullopt;
    const win::FARPROC ask = win::GetProcAddress(library, exportName);
    const std::optional<int32_t> answer =
        ask != nullptr ? std::optional(win::ProcAs<ProbeFn>(ask)()) : std::nullopt;
    win::FreeLibrary(library);
    return answer;
  }
};

ThreeDSupportProbe& ProcessProbe() {
  static ThreeDSupportProbe probe;
  return probe;
}

}  // namespace

int32_t Is3DSupportInstalled() {
  HostThreeDSupport host;
  return ProcessProbe().IsInstalled(host);
}

void ForgetThreeDSupportAnswer() { ProcessProbe() = ThreeDSupportProbe(); }

}  // namespace vlmx
