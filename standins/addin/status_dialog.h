// The add-in's status dialog (IAddinProgress): the cancelled flag and the bar.
#pragma once

#include <string>

#include "platform/addin/progress.h"
#include "platform/com/dispatch_object.h"

namespace standins::addin {

/// The progress window of one conversion; its cancelled flag also answers a cancel asked for
/// from outside (Ctrl-C on the command line).
class StatusDialog : public com::DispatchObject<StatusDialog, ::addin::IAddinProgress> {
 public:
  static const com::MemberTable& Members();

  bool Cancelled() const;
  void SetCancelled(bool value) { cancelled_ = value; }
  int32_t BarPosition() const;
  void StatusText(std::u16string text);
  /// The window would show that the conversion ended short; nothing here shows it.
  void Abort() {}
  void Close() { open_ = false; }
  /// The document is reopened after a failure; the window stays as it is.
  int32_t ReopenNotice() { return 0; }
  int32_t Open(std::u16string tag, std::u16string second, std::u16string third, int32_t mode);
  bool UsageEvent(std::u16string a, std::u16string b, std::u16string c, int32_t number, com::Variant& record,
                  com::Ptr<com::IDispatch> settings);
  /// The mail merge's members: the bar moved by an amount, a second line, and the set-up and
  /// step notices, which only the add-in's window shows.
  void MoveBar(float amount);
  void SecondLine(std::u16string text);
  void MergeStep() {}
  int32_t BatchFiles(std::u16string batchPdf, std::u16string wordFile);
  int32_t MergeInterrupted() { return 0; }
  void SetCaption(std::u16string text) { (void)text; }
  void SetTitle(std::u16string text) { (void)text; }
  void SetMode(int32_t mode) { (void)mode; }

 private:
  bool cancelled_ = false;
  bool open_ = false;
};

}  // namespace standins::addin
