#include "standins/drawing_loader/drawing_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/win/text.h"
#include "standins/fontconfig/fontconfig_user.h"

namespace standins::drawing {
namespace {

/// The drawing library's path: the folder of the platform library, which every program that
/// draws loads. Found from the platform library itself rather than from the run paths, which a
/// sanitizer's interception of the load would take from its own library instead of the program.
std::string DrawingLibraryPath() {
  Dl_info platform{};
  const auto* inPlatform = reinterpret_cast<const void*>(&win::Utf8ToUtf16);
  if (::dladdr(inPlatform, &platform) == 0 || platform.dli_fname == nullptr) return kDrawingLibraryFile;
  return (std::filesystem::path(platform.dli_fname).parent_path() / kDrawingLibraryFile).string();
}

/// The loaded library, and the hold on fontconfig that it needs: the library's caches hold
/// fontconfig's patterns until exit, so fontconfig is never finished under them.
struct LoadedLibrary {
  const DrawingFunctions* functions = nullptr;
  const fontconfig::FontconfigUser* fontconfig = nullptr;
};

LoadedLibrary Load() {
  // Never closed: the library's drawing thread and poppler's settings live until exit.
  void* library = ::dlopen(DrawingLibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return {};
  const auto functions = reinterpret_cast<DrawingFunctionsExport>(::dlsym(library, kDrawingFunctionsExport));
  if (functions == nullptr) return {};
  return LoadedLibrary{functions(), new fontconfig::FontconfigUser};
}

}  // namespace

const DrawingFunctions* TheDrawingLibrary() {
  static const LoadedLibrary loaded = Load();
  return loaded.functions;
}

}  // namespace standins::drawing
