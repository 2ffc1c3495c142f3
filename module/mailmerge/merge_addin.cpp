#include "module/mailmerge/merge_addin.h"

#include <cmath>

#include "module/logging/module_logger.h"
#include "module/mailmerge/merge_globals.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/progress.h"
#include "platform/win/code_pages.h"
#include "platform/win/text.h"

namespace vlmx {

namespace mm = addin::mail_merge_options;
namespace ids = addin::strings;

namespace {

constexpr char16_t kLogPrefix[] = u"MailMergeToPDF::VellumixMailMergeToPDF: ";
constexpr char16_t kFailurePrefix[] = u"failed. return -1 errormsg:";

com::IDispatch* Dialog() { return g_spMailMergeStatusDlg.Get(); }

}  // namespace

std::u16string MergeAddin::Text(ids::StringId id) const { return GetAddinString(strings.Get(), id); }

std::u16string MergeAddin::BoxText(ids::StringId id) const {
  if (!strings) throw com::Error(com::E_POINTER, "no add-in string provider");
  return CallMethod<std::u16string>(strings.Get(), ids::BoxText, id);
}

int32_t MergeAddin::DeliveryMode() const { return GetProperty(options.Get(), mm::DeliveryMode); }

bool MergeAddin::Mails() const {
  const int32_t mode = DeliveryMode();
  return mode == mm::MailOnly || mode == mm::KeepAndMail;
}

void LogMergeLine(std::u16string_view text) {
  const std::u16string line = kLogPrefix + std::u16string(text);
  LogModuleLine(GetModuleLogger(), win::WideToMultiByte(win::GetACP(), line));
}

void LogMergeFailure(std::u16string_view detail) { LogMergeLine(kFailurePrefix + std::u16string(detail)); }

int32_t ShowMergeBox(const MergeAddin& addin, std::u16string_view text, uint32_t flags) {
  return ShowAddinMessageBox(0, text, addin.BoxText(ids::MergeCaption), flags);
}

void ShowMergeFailedBox(const MergeAddin& addin) { ShowMergeBox(addin, addin.BoxText(ids::MergeFailed)); }

namespace merge_status {

void Text(std::u16string_view text) {
  if (Dialog()) CallMethod(Dialog(), addin::progress::StatusText, std::u16string(text));
}

void SecondLine(std::u16string_view text) {
  if (Dialog()) CallMethod(Dialog(), addin::progress::SecondLine, std::u16string(text));
}

void MoveBar(double amount) {
  if (Dialog()) CallMethod(Dialog(), addin::progress::MoveBar, static_cast<float>(amount));
}

void Repaint() { MoveBar(0.0); }

int32_t BarPosition() { return Dialog() ? GetProperty(Dialog(), addin::progress::BarPosition) : 0; }

bool Cancelled() { return Dialog() && GetProperty(Dialog(), addin::progress::Cancelled); }

void Step(addin::Method method) {
  if (Dialog()) CallMethod<com::Variant>(Dialog(), method);
}

}  // namespace merge_status

std::u16string PercentText(std::u16string_view before, int32_t percent, std::u16string_view after) {
  return std::u16string(before) + u" " + win::Utf8ToUtf16(std::to_string(percent)) + u" " +
         std::u16string(after);
}

}  // namespace vlmx
