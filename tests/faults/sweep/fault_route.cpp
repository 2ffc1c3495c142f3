#include "tests/faults/sweep/fault_route.h"

#include <filesystem>
#include <optional>

#include "module/include/exports.h"
#include "platform/addin/conversion_options.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/object.h"
#include "platform/com/value_conversion.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/addin/conversion_options.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/word/install.h"
#include "tests/faults/sweep/fault_injection.h"

namespace faults {
namespace {

namespace o = addin::options;

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";
/// The caller's own output path (the command line's action).
constexpr int32_t kCallerOutputAction = 0;
constexpr int32_t kDoNotSaveChanges = 0;

template <typename T, typename V>
void Put(addin::IConversionOptions& options, addin::Option<T> option, const V& value) {
  options.PutOption(option.position, com::ToVariant(T(value)));
}

com::Ptr<addin::IConversionOptions> OptionsFor(const std::string& source, const std::string& pdf,
                                               Route route) {
  const bool dynamicView = route == Route::DynamicView;
  com::Ptr<addin::IConversionOptions> options(com::Make<standins::addin::ConversionOptions>().Get());
  Put(*options, o::Action, kCallerOutputAction);
  Put(*options, o::OutputPath, win::FromNativePath(pdf));
  Put(*options, o::DocumentName, win::FromNativePath(std::filesystem::path(source).filename().string()));
  Put(*options, o::Silent, true);
  Put(*options, o::DialogRecord, false);
  Put(*options, o::CallerFlag85, true);
  Put(*options, o::Tagging, true);
  Put(*options, o::DynamicPdf, dynamicView);
  Put(*options, o::DetailedTagging, !dynamicView);
  Put(*options, o::FootnoteLinks, true);
  return options;
}

/// Word with one document open read-only, quit again on every way out.
class WordWithDocument {
 public:
  explicit WordWithDocument(const std::string& path)
      : word_(com::Dispatch(standins::word::NewApplication())) {
    const com::Dispatch documents(word_.Get<com::Ptr<com::IDispatch>>(u"Documents"));
    documents.Call<com::Ptr<com::IDispatch>>(u"Open", win::FromNativePath(path), false, true);
  }
  ~WordWithDocument() { word_.Call(u"Quit", kDoNotSaveChanges); }
  WordWithDocument(const WordWithDocument&) = delete;
  WordWithDocument& operator=(const WordWithDocument&) = delete;

  com::IDispatch* Raw() const { return word_.Raw(); }

 private:
  com::Dispatch word_;
};

}  // namespace

const char* RouteName(Route route) {
  return route == Route::DynamicView ? "dynamic view" : "no dynamic view";
}

FaultRoute::FaultRoute() {
  standins::addin::Install();
  standins::pdflib::Install();
  standins::engine::Install();
  standins::word::Install();
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
  standins::addin::ClearCancel();
}

FaultRoute::~FaultRoute() {
  VellumixAppShutdown();
  win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
}

RunResult FaultRoute::Convert(const std::string& docx, Route route, FaultPlan plan) {
  RunResult run;
  run.pdf = Folder() + "/converted-" + std::to_string(++conversions_) + ".pdf";
  const WordWithDocument word(docx);
  const com::Ptr<addin::IConversionOptions> options = OptionsFor(docx, run.pdf, route);
  const size_t reportsBefore = errors_.Reports().size();
  std::optional<FaultInjection> injection(std::in_place, plan);
  run.result = VellumixConvertUsingSettings(word.Raw(), options.Get());
  run.census = injection->Seen();
  injection.reset();
  const std::vector<com::ErrorReport> reports = errors_.Reports();
  for (size_t at = reportsBefore; at < reports.size(); ++at)
    run.swallowed.push_back(reports[at].place + ": " + reports[at].message);
  return run;
}

}  // namespace faults
