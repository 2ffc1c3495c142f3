/*
 * Turns the status window's members into calls on the session hooks: text and bar movements become
 * progress reports, and the cancelled state joins the dialog's own flag with the process-wide
 * request. The bar position lives in the hooks, not in the dialog, so all dialogs share one bar
 * and Open sets it back for each of them.
 */
#include "standins/addin/status_dialog.h"

#include "standins/addin/usage_event_observer.h"

#include "platform/addin/mail_merge.h"
#include "platform/com/member_binding.h"
#include "standins/addin/session_hooks.h"

namespace standins::addin {

namespace p = ::addin::progress;

const com::MemberTable& StatusDialog::Members() {
  using M = com::Member<StatusDialog>;
  static const com::MemberTable table(
      u"AddinStatusDialog",
      {
          M::Property(u"Cancelled", p::Cancelled.id, &StatusDialog::Cancelled, &StatusDialog::SetCancelled),
          M::Get(u"BarPosition", p::BarPosition.id, &StatusDialog::BarPosition),
          M::Method(u"StatusText", p::StatusText.id, &StatusDialog::StatusText),
          M::Method(u"Abort", p::Abort.id, &StatusDialog::Abort),
          M::Method(u"Close", p::Close.id, &StatusDialog::Close),
          M::Method(u"ReopenNotice", p::ReopenNotice.id, &StatusDialog::ReopenNotice),
          M::Method(u"Open", p::Open.id, &StatusDialog::Open),
          M::Method(u"UsageEvent", p::UsageEvent.id, &StatusDialog::UsageEvent),
          M::Method(u"MoveBar", p::MoveBar.id, &StatusDialog::MoveBar),
          M::Method(u"SecondLine", p::SecondLine.id, &StatusDialog::SecondLine),
          M::Method(u"MergeStep", p::MergeStep.id, &StatusDialog::MergeStep),
          M::Method(u"BatchFiles", p::BatchFiles.id, &StatusDialog::BatchFiles),
          M::Method(u"MergeInterrupted", p::MergeInterrupted.id, &StatusDialog::MergeInterrupted),
          M::Method(u"SetCaption", p::SetCaption.id, &StatusDialog::SetCaption),
          M::Method(u"SetTitle", p::SetTitle.id, &StatusDialog::SetTitle),
          M::Method(u"SetMode", p::SetMode.id, &StatusDialog::SetMode),
      });
  return table;
}

// Setting the property to false clears only the dialog's own flag; a request from outside keeps
// this true until ClearCancel.
bool StatusDialog::Cancelled() const { return cancelled_ || IsCancelRequested(); }

// The fraction is cut off, not rounded: 99.9 reads as 99, and 100 appears only when the bar is
// full.
int32_t StatusDialog::BarPosition() const { return static_cast<int32_t>(ProgressPosition()); }

// A step of 0 sends the text to the observer and leaves the bar where it is.
void StatusDialog::StatusText(std::u16string text) { AdvanceProgress(0, text); }

int32_t StatusDialog::Open(std::u16string tag, std::u16string second, std::u16string third, int32_t mode) {
  (void)tag;
  (void)second;
  (void)third;
  (void)mode;
  open_ = true;
  // The observer is not called here; it learns of the new start with the next report. Neither
  // cancel flag is touched.
  ResetProgressPosition();
  return 0;
}

// The observer gets an empty text with this movement.
void StatusDialog::MoveBar(float amount) { AdvanceProgress(amount, u""); }

void StatusDialog::SecondLine(std::u16string text) { AdvanceProgress(0, text); }

int32_t StatusDialog::BatchFiles(std::u16string batchPdf, std::u16string wordFile) {
  (void)batchPdf;
  (void)wordFile;
  return 0;
}

// Usage events go nowhere from this add-in; the answer is ignored by every caller.
bool StatusDialog::UsageEvent(std::u16string a, std::u16string b, std::u16string c, int32_t number,
                              com::Variant& record, com::Ptr<com::IDispatch> settings) {
  (void)number;
  // Only the three texts are passed on; the number, record and settings are not used.
  ReportUsageEvent(a, b, c);
  (void)record;
  (void)settings;
  return true;
}

}  // namespace standins::addin
