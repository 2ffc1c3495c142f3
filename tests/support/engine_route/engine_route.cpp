#include "tests/support/engine_route/engine_route.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/request_globals.h"
#include "platform/com/object.h"
#include "platform/com/value_conversion.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/addin/conversion_options.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/printer/install.h"
#include "standins/word/install.h"

namespace test_support {

namespace {

namespace o = addin::options;

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";
/// The caller's own output path (the command line's action).
constexpr int32_t kCallerOutputAction = 0;

// Converts the value to the option's own type before wrapping it, so the variant's type follows
// the option and not the argument. A refused option fails the test under its position, but the
// remaining options are still put.
template <typename T, typename V>
void Put(addin::IConversionOptions& options, addin::Option<T> option, const V& value) {
  EXPECT_EQ(options.PutOption(option.position, com::ToVariant(T(value))), com::S_OK) << option.position;
}

}  // namespace

com::Ptr<addin::IConversionOptions> EngineRouteConversionOptions(const std::string& source,
                                                                 const std::string& pdf,
                                                                 const EngineRouteOptions& route) {
  com::Ptr<addin::IConversionOptions> options(com::Make<standins::addin::ConversionOptions>().Get());
  Put(*options, o::Action, kCallerOutputAction);
  Put(*options, o::OutputPath, win::FromNativePath(pdf));
  Put(*options, o::DocumentName, win::FromNativePath(std::filesystem::path(source).filename().string()));
  Put(*options, o::Silent, true);
  Put(*options, o::DialogRecord, false);
  Put(*options, o::CallerFlag85, true);
  Put(*options, o::Tagging, route.tags);
  Put(*options, o::DynamicPdf, route.dynamicView);
  // The opposite of DynamicPdf: the default route puts DynamicPdf true and this one false.
  Put(*options, o::DetailedTagging, !route.dynamicView);
  Put(*options, o::FootnoteLinks, route.noteLinks);
  // Level 0 leaves the option unset instead of storing a zero.
  if (route.pdfaLevel != 0) Put(*options, o::ConformanceLevel, route.pdfaLevel);
  return options;
}

InstalledModule::InstalledModule() {
  standins::addin::Install();
  standins::pdflib::Install();
  standins::engine::Install();
  standins::word::Install();
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
  standins::addin::ClearCancel();
}

// No handle is kept from loading, so the module is looked up again by its file name.
InstalledModule::~InstalledModule() {
  VellumixAppShutdown();
  win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
}

void InstallForPrintRoute() {
  standins::addin::Install();
  standins::pdflib::Install();
  standins::engine::Install();
  standins::printer::Install();
  standins::word::Install();
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
  standins::addin::ResetSettings();
  standins::addin::ClearCancel();
}

// The request's context goes first, then the module's global pointers, all before the module that
// holds them is shut down.
void UninstallAfterPrintRoute() {
  vlmx::DeleteConversionContext();
  vlmx::g_spAddinSettings.Reset();
  vlmx::g_spActiveDocument.Reset();
  vlmx::g_spWordApp.Reset();
  standins::addin::ResetSettings();
  VellumixAppShutdown();
  win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
}

}  // namespace test_support
