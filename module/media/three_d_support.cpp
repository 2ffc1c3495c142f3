#include "module/media/three_d_support.h"

namespace vlmx {

int32_t ThreeDSupportProbe::IsInstalled(ThreeDSupportEnvironment& environment) {
  if (computed_) return answer_;
  try {
    answer_ = AskLibrary(environment);
  } catch (...) {
    answer_ = 0;  // a failed attempt counts as "not installed" for the rest of the process
  }
  computed_ = true;
  return answer_;
}

int32_t ThreeDSupportProbe::AskLibrary(ThreeDSupportEnvironment& environment) {
  const std::u16string folder = environment.ConverterInstallPath();
  if (folder.empty()) return 0;
  const std::optional<int32_t> result =
      environment.CallLibraryExport(folder + std::u16string(kLibraryName), kExportName);
  return result && *result != 0 ? 1 : 0;
}

}  // namespace vlmx
