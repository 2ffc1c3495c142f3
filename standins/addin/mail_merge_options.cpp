#include "standins/addin/mail_merge_options.h"

#include <mutex>

#include "platform/com/member_binding.h"

namespace standins::addin {

namespace mm = ::addin::mail_merge_options;

namespace {

constexpr int32_t kDialogOk = 1;
constexpr char16_t kNoMailer[] = u"No mail service is available.";

struct MergeSlots {
  std::mutex lock;
  MailMergeChoices choices;
  MergeMailer mailer;
};

MergeSlots& Slots() {
  static MergeSlots slots;
  return slots;
}

MergeMailer CurrentMailer() {
  const std::lock_guard guard(Slots().lock);
  return Slots().mailer;
}

}  // namespace

void SetMailMergeChoices(MailMergeChoices choices) {
  const std::lock_guard guard(Slots().lock);
  Slots().choices = std::move(choices);
}

void SetMergeMailer(MergeMailer mailer) {
  const std::lock_guard guard(Slots().lock);
  Slots().mailer = std::move(mailer);
}

bool HasMergeMailer() { return static_cast<bool>(CurrentMailer()); }

std::u16string SendMergeMail(std::u16string_view attachment, std::u16string_view address,
                             std::u16string_view text1, std::u16string_view text2) {
  const MergeMailer mailer = CurrentMailer();
  if (!mailer) return kNoMailer;
  return mailer(attachment, address, text1, text2);
}

MailMergeOptions::MailMergeOptions() {
  const std::lock_guard guard(Slots().lock);
  choices_ = Slots().choices;
}

const com::MemberTable& MailMergeOptions::Members() {
  using M = com::Member<MailMergeOptions>;
  using O = MailMergeOptions;
  static const com::MemberTable table(
      u"AddinMailMergeOptions",
      {
          M::Get(u"DeliveryMode", mm::DeliveryMode.id, &O::DeliveryMode),
          M::Get(u"RangeMode", mm::RangeMode.id, &O::RangeMode),
          M::Get(u"EmailField", mm::EmailField.id, &O::EmailField),
          M::Get(u"MailText1", mm::MailText1.id, &O::MailText1),
          M::Get(u"MailText2", mm::MailText2.id, &O::MailText2),
          M::Method(u"Dialog", mm::Dialog.id, &O::Dialog),
          M::Method(u"AddFieldName", mm::AddFieldName.id, &O::AddFieldName),
          M::Method(u"RecordRange", mm::RecordRange.id, &O::RecordRange),
          M::Method(u"MappedEmailField", mm::MappedEmailField.id, &O::MappedEmailField),
          M::Method(u"FolderDialog", mm::FolderDialog.id, &O::FolderDialog),
          M::Method(u"BaseName", mm::BaseName.id, &O::BaseName),
          M::Method(u"NotMainDocument", mm::NotMainDocument.id, &O::NotMainDocument),
      });
  return table;
}

int32_t MailMergeOptions::Dialog() { return choices_.cancelDialog ? mm::DialogCancelled : kDialogOk; }

int32_t MailMergeOptions::AddFieldName(std::u16string name) {
  fieldNames.push_back(std::move(name));
  return 0;
}

void MailMergeOptions::RecordRange(int32_t& first, int32_t& last) {
  first = choices_.firstRecord;
  last = choices_.lastRecord;
}

void MailMergeOptions::MappedEmailField(std::u16string name) { mappedEmailField = std::move(name); }

// The folder the user would pick; where the dialog starts does not matter then.
std::u16string MailMergeOptions::FolderDialog(std::u16string prompt, std::u16string startFolder) {
  (void)prompt;
  (void)startFolder;
  return choices_.outputFolder;
}

}  // namespace standins::addin
