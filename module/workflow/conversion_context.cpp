#include "module/include/conversion_context.h"

#include "module/capture/temp_doc_copy.h"
#include "module/logging/feature_flags.h"
#include "module/workflow/usage_event.h"
#include "platform/win/case.h"

namespace vlmx {

namespace {

constexpr size_t kMaxUrlLength = 255;
constexpr size_t kMinUrlLength = 10;

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && win::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

// The add-in has no setting for absolute file links; the registry gives the switch.
CConversionContext::CConversionContext() : absoluteFileLinks(IsFeatureEnabled(flags::AbsoluteFileLinks)) {}

// The marking state may still talk to Word, so it goes first; the remaining members go in the
// reverse order of their declaration, Word's application last.
CConversionContext::~CConversionContext() {
  DeleteTempDocCopy(settings);
  docPrep.reset();
  usageEvent.reset();
  progressSink.Reset();
}

void CConversionContext::SetDynamicViewFailure(uint32_t reason) {
  dynamicViewFailed = true;
  dynamicViewFailureReason = reason;
}

bool IsDynamicPDFCreationActive(const CConversionContext& context) {
  return !context.dynamicViewFailed && context.settings.dynamicViewOff == 0;
}

bool IsHttpUrl(std::u16string_view text) {
  if (text.empty() || text.size() > kMaxUrlLength || text.size() < kMinUrlLength) return false;
  return StartsWithNoCase(text, u"https://") || StartsWithNoCase(text, u"http://");
}

void DeleteConversionContext() {
  delete g_pConversionContext;
  g_pConversionContext = nullptr;
}

}  // namespace vlmx
