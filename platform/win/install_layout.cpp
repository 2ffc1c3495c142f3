#include "platform/win/install_layout.h"

#include <dlfcn.h>

#include <string_view>

#include "platform/win/paths.h"

namespace win {

namespace {

/// The Linux folder of the shared library that holds this code.
std::string PlatformLibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&PlatformLibraryFolder), &info) == 0 || info.dli_fname == nullptr)
    return "/";
  std::string_view path(info.dli_fname);
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string(".") : std::string(path.substr(0, slash));
}

std::u16string ProgramFilesBeside(std::u16string_view libraryFolder) {
  return JoinPath(libraryFolder, u"vellumix");
}

std::u16string HostProductIn(std::u16string_view programFiles) {
  return JoinPath(programFiles, u"Orvel\\Pendrix");
}

std::u16string ConverterIn(std::u16string_view hostProduct) { return JoinPath(hostProduct, u"Kalvester"); }

}  // namespace

std::u16string ProgramFilesFolder() {
  static const std::u16string folder = ProgramFilesBeside(FromNativePath(PlatformLibraryFolder()));
  return folder;
}

std::u16string HostProductFolder() { return HostProductIn(ProgramFilesFolder()); }

std::u16string ConverterFolder() { return ConverterIn(HostProductFolder()); }

std::u16string ConverterFolderBeside(std::u16string_view libraryFolder) {
  return ConverterIn(HostProductIn(ProgramFilesBeside(libraryFolder)));
}

std::u16string WordExecutablePath() {
  return JoinPath(ProgramFilesFolder(), u"Microsoft Office\\root\\Office16\\WINWORD.EXE");
}

}  // namespace win
