// The add-in objects of one mail merge and the calls the merge makes on them: texts, boxes,
// log lines and the status dialog.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/addin/mail_merge.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// The add-in Word object, its string provider and the mail-merge options object of one export.
struct MergeAddin {
  com::Ptr<com::IDispatch> word;
  com::Ptr<addin::IAddinStrings> strings;
  com::Ptr<addin::IMailMergeOptions> options;

  /// A text by id, as the log and most boxes take it (DISPID 1).
  std::u16string Text(addin::strings::StringId id) const;
  /// A text by id as the boxes marked "fetched with DISPID 5" take it.
  std::u16string BoxText(addin::strings::StringId id) const;
  int32_t DeliveryMode() const;
  /// Whether records are mailed (delivery modes 3 and 4).
  bool Mails() const;
};

/// Writes "MailMergeToPDF::VellumixMailMergeToPDF: " + text to the module log.
void LogMergeLine(std::u16string_view text);
/// Logs "failed. return -1 errormsg:" + detail.
void LogMergeFailure(std::u16string_view detail);

/// The error icon with an OK button.
inline constexpr uint32_t kMergeBoxError = 0x10;

/// Shows a box with caption 642, both fetched as box texts; flags default to the error icon.
int32_t ShowMergeBox(const MergeAddin& addin, std::u16string_view text, uint32_t flags = kMergeBoxError);
/// Shows text 467 with caption 642, both fetched as box texts, with the error icon.
void ShowMergeFailedBox(const MergeAddin& addin);

/// The status dialog's calls; each is skipped while no dialog is set.
namespace merge_status {
void Text(std::u16string_view text);
void SecondLine(std::u16string_view text);
void MoveBar(double amount);
/// Lets the dialog repaint without moving the bar.
void Repaint();
int32_t BarPosition();
/// Whether the user asked to cancel; false without a dialog.
bool Cancelled();
void Step(addin::Method method);
}  // namespace merge_status

/// "%s %d %s": a progress text around a percentage.
std::u16string PercentText(std::u16string_view before, int32_t percent, std::u16string_view after);

}  // namespace vlmx
