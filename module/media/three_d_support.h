// Whether the host installation supports 3D content, asked once per process of its helper library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// What the probe needs of the platform; the conversion's own implements it over the converter's
/// install path and the module table.
class ThreeDSupportEnvironment {
 public:
  virtual ~ThreeDSupportEnvironment() = default;
  /// The host converter's install folder; empty when unknown.
  virtual std::u16string ConverterInstallPath() = 0;
  /// Loads the library, calls its export (no arguments, a 32-bit result) and unloads it; nullopt
  /// when the library cannot be loaded or has no such export.
  virtual std::optional<int32_t> CallLibraryExport(std::u16string_view libraryPath,
                                                   std::string_view exportName) = 0;
};

/// The cached answer of the probe: computed at the first call, fixed afterwards.
class ThreeDSupportProbe {
 public:
  /// The helper library in the converter's folder, and its export.
  static constexpr std::u16string_view kLibraryName = u"\\Qkalv64.dll";
  static constexpr std::string_view kExportName = "IsPendrix3DInstalled";

  /// 1 when 3D support is installed, else 0; only the first call asks the library.
  int32_t IsInstalled(ThreeDSupportEnvironment& environment);

 private:
  int32_t AskLibrary(ThreeDSupportEnvironment& environment);

  bool computed_ = false;
  int32_t answer_ = 0;
};

}  // namespace vlmx
