#include "cli/host_process.h"

#include <string_view>

#include "platform/win/install_layout.h"
#include "platform/win/module_table.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/printer/install.h"
#include "standins/services/media_player/player_files.h"
#include "standins/services/three_d/three_d_support.h"
#include "standins/word/install.h"

namespace cli {

namespace {

/// The module's file as the host library's loader looks it up.
constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

}  // namespace

void InstallHostProducts() {
  // A loaded module means an earlier call got to the end.
  if (win::GetModuleHandleW(kModuleFile) != nullptr) return;
  standins::pdflib::Install();
  standins::engine::Install();
  standins::printer::Install();
  standins::word::Install();
  standins::services::InstallThreeDSupport();
  standins::services::InstallPlayerFiles(win::ConverterFolder());
  // The name must be registered before LoadLibraryW can find it, and both come last so that the
  // products are installed when the module loads.
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
}

}  // namespace cli
