#include "standins/drawing_loader/drawing_library.h"

#include <dlfcn.h>

#include "standins/fontconfig/fontconfig_user.h"

namespace standins::drawing {
namespace {

const DrawingFunctions* Load() {
  // Never closed: the library's drawing thread and poppler's settings live until exit.
  void* library = ::dlopen(kDrawingLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  const auto functions = reinterpret_cast<DrawingFunctionsExport>(::dlsym(library, kDrawingFunctionsExport));
  if (functions == nullptr) return nullptr;
  // The library's caches hold fontconfig's patterns until exit, so fontconfig must outlive them.
  static const fontconfig::FontconfigUser* const fontconfig = new fontconfig::FontconfigUser;
  (void)fontconfig;
  return functions();
}

}  // namespace

const DrawingFunctions* TheDrawingLibrary() {
  static const DrawingFunctions* const functions = Load();
  return functions;
}

}  // namespace standins::drawing
