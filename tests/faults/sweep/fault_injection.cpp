/*
 * Three hooks feed one counter: Word calls arrive through OnInvoke, PDF calls through BeforeCall
 * and status texts through OnProgress. Each event gets the next number of its kind and is filed
 * under the phase that the last status text set. When kind and number match the plan, the hook
 * returns an error, raises one or requests a cancel. One mutex guards the phase and the census.
 */
#include "tests/faults/sweep/fault_injection.h"

#include <cctype>

#include "platform/pdf/host_error.h"
#include "standins/addin/session_hooks.h"

namespace faults {

const char* KindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::None:
      return "none";
    case FaultKind::WordCall:
      return "Word call";
    case FaultKind::PdfCall:
      return "PDF call";
    case FaultKind::Cancel:
      return "progress report";
  }
  return "?";
}

std::string PhaseOf(std::u16string_view text) {
  std::string phase;
  for (const char16_t unit : text) {
    // "Converting page 3 of 12" stops at the 3 and, once trimmed, gives "Converting page", so the
    // report for page 4 stays in the same phase.
    if (unit >= u'0' && unit <= u'9') break;
    phase += unit < 0x80 ? static_cast<char>(unit) : '?';
  }
  while (!phase.empty() && (std::isspace(static_cast<unsigned char>(phase.back())) || phase.back() == '.'))
    phase.pop_back();
  return phase.empty() ? std::string("(no text)") : phase;
}

// Members are initialised in the order the class declares them: outerCallHook_ must read the
// installed hook before callHook_ replaces it, or BeforeCall would forward to itself without end.
FaultInjection::FaultInjection(FaultPlan plan)
    : plan_(plan),
      outerCallHook_(pdf::InstalledCallHook()),
      invokeHook_([this](const com::InvokeCall& call) { return OnInvoke(call); }),
      callHook_(*this) {
  standins::addin::SetProgressObserver([this](float, std::u16string_view text) { OnProgress(text); });
}

FaultInjection::~FaultInjection() {
  standins::addin::SetProgressObserver(nullptr);
  standins::addin::ClearCancel();
}

Census FaultInjection::Seen() const {
  std::lock_guard lock(mutex_);
  return census_;
}

bool FaultInjection::Count(FaultKind kind, const std::string& call) {
  std::lock_guard lock(mutex_);
  const int64_t number = ++census_.totals[kind];
  std::vector<PhaseSpan>& spans = census_.spans[kind];
  // If calls 1 to 3 fall in one phase and call 4 in another, the spans are 1-3 and 4-4; returning
  // to the first phase opens a third span.
  if (spans.empty() || spans.back().phase != phase_) spans.push_back({phase_, number, number});
  spans.back().last = number;
  if (callsSeen_[kind].insert(call).second) census_.firstCalls[kind].push_back(number);
  const bool struck = plan_.kind == kind && plan_.nth == number;
  if (struck) {
    census_.struckIn = phase_;
    census_.struckCall = call;
  }
  return struck;
}

com::HRESULT FaultInjection::OnInvoke(const com::InvokeCall& call) {
  return Count(FaultKind::WordCall, "member " + std::to_string(call.member)) ? com::E_FAIL : com::S_OK;
}

void FaultInjection::BeforeCall(pdf::Table table, pdf::Slot slot) {
  if (outerCallHook_ != nullptr) outerCallHook_->BeforeCall(table, slot);
  const std::string call = std::string(pdf::TableName(table)) + " " + std::to_string(slot);
  if (Count(FaultKind::PdfCall, call))
    pdf::RaiseHostError(pdf::error::kInjected, "injected failure of " + call);
}

void FaultInjection::OnProgress(std::u16string_view text) {
  {
    // The lock ends with this block because Count takes the same non-recursive mutex.
    std::lock_guard lock(mutex_);
    phase_ = PhaseOf(text);
  }
  if (Count(FaultKind::Cancel)) standins::addin::RequestCancel();
}

}  // namespace faults
