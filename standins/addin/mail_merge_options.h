// The add-in's mail-merge options object (IMailMergeOptions): the choices of its mail-merge
// dialog, which whoever runs the add-in sets beforehand (the command line, a test), and the
// merge mail that the add-in's Word object sends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/addin/mail_merge.h"
#include "platform/com/dispatch_object.h"

namespace standins::addin {

/// What the user would choose in the mail-merge dialog.
struct MailMergeChoices {
  int32_t deliveryMode = 1;
  int32_t rangeMode = 0;
  int32_t firstRecord = 1;  ///< Range mode 3.
  int32_t lastRecord = 1;
  std::u16string emailField;
  std::u16string mailText1;
  std::u16string mailText2;
  std::u16string baseName;      ///< Empty: the merged document's name.
  std::u16string outputFolder;  ///< The folder dialog's answer; empty cancels it.
  bool cancelDialog = false;    ///< The dialog answers "cancelled".
};

/// Sets the choices that the next options objects answer with.
void SetMailMergeChoices(MailMergeChoices choices);

/// Sends one merge mail: (attachment, address, text 1, text 2) -> empty or "success" when sent,
/// else the error to show.
using MergeMailer = std::function<std::u16string(std::u16string_view attachment, std::u16string_view address,
                                                 std::u16string_view text1, std::u16string_view text2)>;
/// Sets the mailer; without one, the mail step cannot start.
void SetMergeMailer(MergeMailer mailer);

/// Whether a mailer is set.
bool HasMergeMailer();
/// Sends through the mailer; an error text without one.
std::u16string SendMergeMail(std::u16string_view attachment, std::u16string_view address,
                             std::u16string_view text1, std::u16string_view text2);

/// The mail-merge options object.
class MailMergeOptions : public com::DispatchObject<MailMergeOptions, ::addin::IMailMergeOptions> {
 public:
  MailMergeOptions();
  static const com::MemberTable& Members();

  int32_t DeliveryMode() { return choices_.deliveryMode; }
  int32_t RangeMode() { return choices_.rangeMode; }
  std::u16string EmailField() { return choices_.emailField; }
  std::u16string MailText1() { return choices_.mailText1; }
  std::u16string MailText2() { return choices_.mailText2; }
  int32_t Dialog();
  int32_t AddFieldName(std::u16string name);
  void RecordRange(int32_t& first, int32_t& last);
  void MappedEmailField(std::u16string name);
  std::u16string FolderDialog(std::u16string prompt, std::u16string startFolder);
  std::u16string BaseName() { return choices_.baseName; }
  void NotMainDocument() {}

  /// The field names the dialog was told of, and the mapped e-mail field.
  std::vector<std::u16string> fieldNames;
  std::u16string mappedEmailField;

 private:
  MailMergeChoices choices_;
};

}  // namespace standins::addin
