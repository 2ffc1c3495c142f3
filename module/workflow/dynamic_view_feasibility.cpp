#include "module/workflow/dynamic_view_feasibility.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/usage_event.h"

namespace vlmx {

namespace s = addin::settings;

namespace {

constexpr std::u16string_view kStandardJobOptions[] = {
    u"\\Standard.joboptions", u"\\Press Quality.joboptions", u"\\High Quality Print.joboptions",
    u"\\Oversized Pages.joboptions"};

bool NamesStandardJobOptions(const std::u16string& path) {
  for (std::u16string_view name : kStandardJobOptions) {
    if (path.find(name) != std::u16string::npos) return true;
  }
  return false;
}

int32_t CountOf(const com::Dispatch& document, std::u16string_view collection) {
  return com::Dispatch(document.Get<com::Ptr<com::IDispatch>>(collection)).Get<int32_t>(u"Count");
}

}  // namespace

bool IsDynamicPDFNotPossible() {
  const std::u16string jobOptions =
      CallMethod<std::u16string>(g_spAddinSettings.Get(), s::JobOptionsPath, std::u16string());
  const bool standard = NamesStandardJobOptions(jobOptions);
  if (!GetSetting(g_spAddinSettings.Get(), s::DynamicPdf)) return true;
  if (GetSetting(g_spAddinSettings.Get(), s::Conformance) != 0) return true;
  return !standard;
}

void CollectUsageDocumentCounts() {
  CConversionContext* context = g_pConversionContext;
  if (context == nullptr || context->settings.collectUsageEvents == 0 || !context->usageEvent) return;
  CUsageEvent::Counters& counters = context->usageEvent->GetCounters();
  const com::Dispatch document(g_spActiveDocument);
  counters[usage_counter::Tables] = static_cast<uint32_t>(CountOf(document, u"Tables"));
  counters[usage_counter::HasShapes] = CountOf(document, u"InlineShapes") + CountOf(document, u"Shapes") > 0;
  counters[usage_counter::HasTableOfContents] = CountOf(document, u"TablesOfContents") > 0;
  counters[usage_counter::HasFootnotes] = CountOf(document, u"Footnotes") > 0;
  counters[usage_counter::HasEndnotes] = CountOf(document, u"Endnotes") > 0;
  counters[usage_counter::HasLists] = CountOf(document, u"Lists") > 0;
}

}  // namespace vlmx
