#include "platform/win/registry/builtins.h"

#include <array>

#include "platform/win/case.h"
#include "platform/win/install_layout.h"
#include "platform/win/registry.h"

namespace win::registry {

namespace {

constexpr std::u16string_view kConverterKey = u"SOFTWARE\\Orvel\\Pendrix Kalvester\\QX";
constexpr std::u16string_view kConverterAppPathKey =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\PendKalv.exe";
constexpr std::u16string_view kHostInstallPathKey = u"Software\\Orvel\\Orvel Pendrix\\QX\\InstallPath";
constexpr std::u16string_view kHostInstallerKey = u"Software\\Orvel\\Orvel Pendrix\\QX\\Installer";
constexpr std::u16string_view kCodePageKey = u"SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage";
constexpr std::u16string_view kClassesKey = u"Software\\Classes";

constexpr std::array<std::u16string_view, 1> kVolatileUserKeys = {
    u"Software\\Orvel\\Pendrix Kalvester\\PrinterJobControl",
};

ValueData Text(std::u16string_view text) {
  ValueData data{REG_SZ, {}};
  for (char16_t c : text) {
    data.bytes.push_back(static_cast<BYTE>(c & 0xFF));
    data.bytes.push_back(static_cast<BYTE>(c >> 8));
  }
  data.bytes.insert(data.bytes.end(), {0, 0});
  return data;
}

ValueData Number(DWORD value) {
  return ValueData{REG_DWORD,
                   {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                    static_cast<BYTE>(value >> 24)}};
}

Operation Set(std::u16string_view key, std::u16string_view name, ValueData data) {
  return Operation{Operation::Kind::SetValue, Hive::LocalMachine, std::u16string(key), std::u16string(name),
                   std::move(data)};
}

}  // namespace

Operations BuiltinValues() {
  const std::u16string converter = ConverterFolder();
  return {
      Operation{Operation::Kind::CreateKey, Hive::LocalMachine, std::u16string(kClassesKey), {}, {}},
      Operation{Operation::Kind::CreateKey, Hive::CurrentUser, u"Software", {}, {}},
      Set(kConverterKey, u"InstallPath", Text(converter)),
      Set(kConverterKey, u"Install3D", Number(1)),
      Set(kConverterAppPathKey, u"", Text(converter + u"\\PendKalv.exe")),
      Set(kConverterAppPathKey, u"Path", Text(converter)),
      Set(kHostInstallPathKey, u"", Text(HostProductFolder())),
      Set(kHostInstallerKey, u"Is64BitProduct", Number(1)),
      Set(kCodePageKey, u"ACP", Text(u"1252")),
      Set(kCodePageKey, u"OEMCP", Text(u"437")),
  };
}

bool IsVolatilePath(Hive hive, std::u16string_view keyPath) {
  if (hive != Hive::CurrentUser) return false;
  const std::u16string path = FoldCase(keyPath);
  for (std::u16string_view root : kVolatileUserKeys) {
    const std::u16string folded = FoldCase(root);
    if (path == folded || (path.starts_with(folded) && path[folded.size()] == u'\\')) return true;
  }
  return false;
}

}  // namespace win::registry
