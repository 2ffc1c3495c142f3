#include "cli/host_process.h"

#include <string_view>

#include "platform/win/module_table.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/printer/install.h"
#include "standins/word/install.h"

namespace cli {

namespace {

/// The module's file as the host library's loader looks it up.
constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

}  // namespace

void InstallHostProducts() {
  if (win::GetModuleHandleW(kModuleFile) != nullptr) return;
  standins::pdflib::Install();
  standins::engine::Install();
  standins::printer::Install();
  standins::word::Install();
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
}

}  // namespace cli
