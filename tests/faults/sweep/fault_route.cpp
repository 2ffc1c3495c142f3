/*
 * Convert opens the document, builds the options, and only then installs the fault injection
 * around the export call. Afterwards it collects the census, the open documents and the newly
 * reported errors into one RunResult. Word, the module and the error recorder live as long as the
 * route, so successive conversions share their state.
 */
#include "tests/faults/sweep/fault_route.h"

#include <optional>

#include "module/include/exports.h"
#include "platform/addin/conversion_options.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/paths.h"
#include "standins/word/install.h"
#include "tests/faults/sweep/fault_injection.h"

namespace faults {
namespace {

constexpr int32_t kDoNotSaveChanges = 0;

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
      // Closing a document shrinks the collection, which Word numbers from 1, so the first item is
      // taken until none remain.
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

FaultRoute::FaultRoute() : word_(standins::word::NewApplication()) {}

// Word quits in the destructor's body, while the module and the profile, which are members, still
// exist.
FaultRoute::~FaultRoute() { word_.Call(u"Quit", kDoNotSaveChanges); }

RunResult FaultRoute::Convert(const std::string& docx, Route route, FaultPlan plan) {
  RunResult run;
  // The number rises even when a conversion fails, so no two runs of a route share an output path;
  // the first gives converted-1.pdf.
  run.pdf = Folder() + "/converted-" + std::to_string(++conversions_) + ".pdf";
  const OpenDocument document(word_, docx);
  test_support::EngineRouteOptions request;
  request.dynamicView = route == Route::DynamicView;
  request.pdfaLevel = pdfaLevel_;
  const com::Ptr<addin::IConversionOptions> options =
      test_support::EngineRouteConversionOptions(docx, run.pdf, request);
  // The recorder keeps reports from earlier conversions too. With 2 before and 5 after, those at
  // indexes 2 to 4 belong to this run.
  const size_t reportsBefore = errors_.Reports().size();
  std::optional<FaultInjection> injection(std::in_place, plan);
  run.result = VellumixConvertUsingSettings(word_.Raw(), options.Get());
  run.census = injection->Seen();
  run.documentsLeftOpen = document.Count();
  // The hooks go before the document's destructor closes what is open, so the fault cannot strike
  // the clean-up.
  injection.reset();
  const std::vector<com::ErrorReport> reports = errors_.Reports();
  for (size_t at = reportsBefore; at < reports.size(); ++at)
    run.swallowed.push_back(reports[at].place + ": " + reports[at].message);
  return run;
}

}  // namespace faults
