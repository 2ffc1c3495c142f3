#include "module/workflow/engine_flattening.h"

#include "module/include/conversion_settings.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/flatten_page_transparency.h"
#include "module/workflow/flatten_settings.h"
#include "module/workflow/step_log.h"
#include "platform/addin/settings.h"
#include "platform/com/variant.h"

namespace vlmx {

namespace {

/// Conformance codes (ConversionSettings::conformance).
constexpr int32_t kPdfA1b = 1;
constexpr int32_t kPdfA1a = 2;
constexpr int32_t kPdfX3 = 8;
/// The last compatibility level whose output is flattened.
constexpr int32_t kLastFlattenedCompatibility = 4;

/// The add-in's flattening settings over the defaults. The add-in fills a record of ten words
/// through a by-reference VARIANT; a failed call keeps the defaults.
FlattenSettings ReadFlattenSettings() {
  FlattenSettings settings;
  if (!g_spAddinSettings) return settings;
  FlattenSettings fromAddin;
  // A plain VARIANT: it only points at the record and must not be cleared as a value.
  com::VARIANT record{};
  record.vt = com::VT_VARIANT;
  record.byref = fromAddin.values.data();
  com::Variant argument;
  argument.vt = com::VT_VARIANT | com::VT_BYREF;
  argument.pvarVal = &record;
  try {
    CallMethod(g_spAddinSettings.Get(), addin::settings::FlattenSettings, argument);
  } catch (const com::Error&) {
    return settings;
  }
  CopySettingsRecord(fromAddin, settings);
  return settings;
}

}  // namespace

bool NeedsTransparencyFlattening(const ConversionSettings& settings) {
  const bool pdfA1 =
      settings.pdfAConformance != 0 && (settings.conformance == kPdfA1b || settings.conformance == kPdfA1a);
  return pdfA1 || settings.conformance == kPdfX3 || settings.compatibility <= kLastFlattenedCompatibility;
}

void DropTransparencyBoundClaim(ConversionSettings& settings) {
  if (settings.conformance != kPdfA1b && settings.conformance != kPdfA1a && settings.conformance != kPdfX3)
    return;
  LogStepLine(u"ConvertWithEngine:Transparency not flattened; the PDF claims no PDF/A-1 or PDF/X-3.");
  settings.conformance = 0;
  settings.pdfAConformance = 0;
}

bool FlattenEngineOutput(pdf::Document document) {
  const FlattenSettings settings = ReadFlattenSettings();
  const int32_t result = FlattenPageTransparency(document, &settings);
  return result != kFlattenFailed && result != kFlattenCancelled;
}

}  // namespace vlmx
