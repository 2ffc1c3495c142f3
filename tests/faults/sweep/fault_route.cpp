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

com::Ptr<addin::IConversionOptions> OptionsFor(const std::string& source, const std::string& pdf, Route route,
                                               int32_t pdfaLevel) {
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
  if (pdfaLevel != 0) Put(*options, o::ConformanceLevel, pdfaLevel);
  return options;
}

/// One document opened read-only in Word for one conversion, and closed again afterwards with
/// any other document the conversion left open, so that the next one finds Word as it was.
class OpenDocument {
 public:
  OpenDocument(const com::Dispatch& word, const std::string& path)
      : documents_(word.Get<com::Ptr<com::IDispatch>>(u"Documents")) {
    documents_.Call<com::Ptr<com::IDispatch>>(u"Open", win::FromNativePath(path), false, true);
  }
  ~OpenDocument() {
    while (documents_.Get<int32_t>(u"Count") > 0) {
      com::Dispatch(documents_.Call<com::Ptr<com::IDispatch>>(u"Item", int32_t{1}))
          .Call(u"Close", kDoNotSaveChanges);
    }
  }
  /// The documents open now.
  int32_t Count() const { return documents_.Get<int32_t>(u"Count"); }
  OpenDocument(const OpenDocument&) = delete;
  OpenDocument& operator=(const OpenDocument&) = delete;

 private:
  com::Dispatch documents_;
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
  word_.emplace(standins::word::NewApplication());
}

FaultRoute::~FaultRoute() {
  word_->Call(u"Quit", kDoNotSaveChanges);
  word_.reset();
  VellumixAppShutdown();
  win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
}

RunResult FaultRoute::Convert(const std::string& docx, Route route, FaultPlan plan) {
  RunResult run;
  run.pdf = Folder() + "/converted-" + std::to_string(++conversions_) + ".pdf";
  const OpenDocument document(*word_, docx);
  const com::Ptr<addin::IConversionOptions> options = OptionsFor(docx, run.pdf, route, pdfaLevel_);
  const size_t reportsBefore = errors_.Reports().size();
  std::optional<FaultInjection> injection(std::in_place, plan);
  run.result = VellumixConvertUsingSettings(word_->Raw(), options.Get());
  run.census = injection->Seen();
  run.documentsLeftOpen = document.Count();
  injection.reset();
  const std::vector<com::ErrorReport> reports = errors_.Reports();
  for (size_t at = reportsBefore; at < reports.size(); ++at)
    run.swallowed.push_back(reports[at].place + ": " + reports[at].message);
  return run;
}

}  // namespace faults
