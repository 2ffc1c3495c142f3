/*
 * Answers the add-in's COM calls without showing a dialog of its own. WordObject is the root: its
 * object-returning methods create the children, and the other calls are answered here or passed to
 * helpers for mail, messages, language and settings pages. Each class lists its callable methods
 * in a static member table, which ties a name and a dispatch id to a member function. The classes
 * in this file hold hardly any state, so calls need no fixed order here; only the application info
 * object keeps a text.
 */
#include "standins/addin/word_object.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/addin/mail_merge.h"
#include "platform/addin/share_mail.h"
#include "platform/com/member_binding.h"
#include "platform/win/printers.h"
#include "standins/addin/interface_language.h"
#include "standins/addin/mail_client.h"
#include "standins/addin/mail_merge_options.h"
#include "standins/addin/media_dialog.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_object.h"
#include "standins/addin/string_table.h"
#include "standins/addin/xmp_block.h"

namespace standins::addin {

namespace w = ::addin::word_object;

namespace {

// A proposal that is a whole path stands alone; a bare name goes into the folder.
std::u16string ProposedPath(const std::u16string& folder, const std::u16string& proposed) {
  // The backslash decides: "C:\out\a.pdf" is returned as it is, even when a folder is given. An
  // empty folder also leaves the proposal alone, which keeps back() below from being called on an
  // empty string.
  if (proposed.find(u'\\') != std::u16string::npos || folder.empty()) return proposed;
  // Exactly one separator ends up between the two: both "C:\out" and "C:\out\" with "a.pdf" give
  // "C:\out\a.pdf".
  return folder.back() == u'\\' ? folder + proposed : folder + u"\\" + proposed;
}

}  // namespace

const com::MemberTable& WordObject::Members() {
  using M = com::Member<WordObject>;
  // The table is built once, on the first call, and shared by all instances. A new method needs a
  // row here as well as its declaration; its id comes from the platform headers, so that name, id
  // and function stay together.
  static const com::MemberTable table(
      u"AddinWord", {
                        M::Method(u"ChildObject2", w::ChildObject2.id, &WordObject::ChildObject2),
                        M::Method(u"PrinterObject", w::PrinterObject.id, &WordObject::PrinterObject),
                        M::Method(u"SettingsObject", w::SettingsObject.id, &WordObject::SettingsObject),
                        M::Method(u"StringsObject", w::StringsObject.id, &WordObject::StringsObject),
                        M::Method(u"MediaDialogObject", ::addin::media_dialog::DialogObject.id,
                                  &WordObject::MediaDialogObject),
                        M::Method(u"SettingsDialog", w::SettingsDialog.id, &WordObject::SettingsDialog),
                        M::Method(u"FileName", w::FileName.id, &WordObject::FileName),
                        M::Method(u"SetupComplete", w::SetupComplete.id, &WordObject::SetupComplete),
                        M::Method(u"Language", w::Language.id, &WordObject::Language),
                        M::Method(u"ExistingFile", w::ExistingFile.id, &WordObject::ExistingFile),
                        M::Method(u"Message", w::Message.id, &WordObject::Message),
                        M::Method(u"VideoSettings", w::VideoSettings.id, &WordObject::VideoSettings),
                        M::Method(u"XmpBlock", w::XmpBlock.id, &WordObject::XmpBlock),
                        M::Method(u"SendMailWithAttachment", ::addin::share_mail::SendMailWithAttachment.id,
                                  &WordObject::SendMailWithAttachment),
                        M::Method(u"MailMergeOptions", w::MailMergeOptions.id, &WordObject::MailMergeOptions),
                        M::Method(u"SendMergeMail", w::SendMergeMail.id, &WordObject::SendMergeMail),
                        M::Method(u"StartMergeMail", w::StartMergeMail.id, &WordObject::StartMergeMail),
                        M::Method(u"EndMergeMail", w::EndMergeMail.id, &WordObject::EndMergeMail),
                    });
  return table;
}

// Every call makes a fresh object, so two callers do not share one. The addin:: prefix is needed
// because inside WordObject the bare name means this method, which hides the class of the same
// name.
com::Ptr<com::IDispatch> WordObject::ChildObject2() { return com::Make<addin::ChildObject2>(); }
com::Ptr<com::IDispatch> WordObject::PrinterObject() { return com::Make<addin::PrinterObject>(); }
com::Ptr<com::IDispatch> WordObject::SettingsObject() { return com::Make<addin::SettingsObject>(); }
com::Ptr<com::IDispatch> WordObject::StringsObject() { return com::Make<addin::StringsObject>(); }
com::Ptr<com::IDispatch> WordObject::MediaDialogObject() { return com::Make<addin::MediaDialog>(); }

bool WordObject::SettingsDialog(std::u16string wordTag) {
  (void)wordTag;
  // False is the fixed answer, whatever tag is given.
  return false;
}

// No dialog can be shown here: the proposal is taken as the user would accept it.
std::u16string WordObject::FileName(std::u16string folder, int32_t showDialog, std::u16string proposed,
                                    com::Ptr<com::IUnknown> options) {
  (void)showDialog;
  (void)options;
  return ProposedPath(folder, proposed);
}

// The code is passed on unchecked; the chosen language is kept outside this object, so it outlives
// it.
void WordObject::Language(int32_t code) { SetInterfaceLanguage(code); }

// An existing file is replaced.
std::u16string WordObject::ExistingFile(int32_t reserved1, std::u16string folder, int32_t reserved2,
                                        std::u16string path, com::Ptr<com::IUnknown> options) {
  (void)reserved1;
  (void)folder;
  (void)reserved2;
  (void)options;
  return path;
}

int32_t WordObject::Message(int32_t owner, std::u16string text, std::u16string caption, int32_t type) {
  (void)owner;
  // The type arrives as a signed COM integer and is turned into unsigned flags with the same bits.
  // The owner window plays no part in the answer.
  return AnswerMessage(text, caption, static_cast<uint32_t>(type));
}

bool WordObject::VideoSettings(std::u16string wordTag, int32_t page) {
  return ShowSettingsPage(wordTag, page);
}

std::u16string WordObject::XmpBlock() { return PdfaExtensionSchemas(); }

bool WordObject::SendMailWithAttachment(std::u16string pdfPath, std::u16string subject, std::u16string body,
                                        int32_t& errorCode) {
  // The code is written on success too, so the caller's variable is always set when this returns.
  // Zero stands for success, and the returned bool is derived from it alone.
  errorCode = SendThroughMailClient(pdfPath, subject, body);
  return errorCode == 0;
}

com::Ptr<com::IDispatch> WordObject::MailMergeOptions() { return com::Make<addin::MailMergeOptions>(); }

std::u16string WordObject::SendMergeMail(std::u16string attachment, std::u16string address,
                                         std::u16string text1, std::u16string text2, int32_t& reserved) {
  (void)reserved;
  // Without the addin:: prefix the name would find this method itself instead of the free function
  // that sends the mail.
  return addin::SendMergeMail(attachment, address, text1, text2);
}

bool WordObject::StartMergeMail() { return HasMergeMailer(); }

const com::MemberTable& PrinterObject::Members() {
  using M = com::Member<PrinterObject>;
  static const com::MemberTable table(
      u"AddinPrinter",
      {
          M::Method(u"PrinterName", ::addin::printer::PrinterName.id, &PrinterObject::PrinterName),
          M::Method(u"Check", ::addin::printer::Check.id, &PrinterObject::Check),
      });
  return table;
}

std::u16string PrinterObject::PrinterName(std::optional<std::u16string> name) {
  // Only a missing name falls back to the PDF printer; a name that is given but empty is looked up
  // as it stands.
  const std::u16string wanted = name.value_or(std::u16string(::addin::printer::kPdfPrinterName));
  const std::vector<std::u16string> installed = win::EnumPrinterNames();
  // The match is exact, including upper and lower case. The list is read anew on each call, so a
  // printer added in between is found by the next one.
  return std::find(installed.begin(), installed.end(), wanted) != installed.end() ? wanted : std::u16string();
}

bool PrinterObject::Check(std::u16string text) {
  (void)text;
  return true;
}

const com::MemberTable& StringsObject::Members() {
  using M = com::Member<StringsObject>;
  // Text and BoxText have ids of their own although both lead to the same lookup, so a number
  // missing from the texts fails alike through either.
  static const com::MemberTable table(
      u"AddinStrings",
      {M::Method(u"Text", ::addin::strings::Text.id, &StringsObject::Text),
       M::Method(u"BoxText", ::addin::strings::BoxText.id, &StringsObject::BoxText),
       M::Method(u"UiLanguage", ::addin::strings::UiLanguage.id, &StringsObject::UiLanguage)});
  return table;
}

std::u16string StringsObject::Text(int32_t id) {
  const std::optional<std::u16string_view> text = AddinText(id);
  // An unknown number becomes a COM error that names it, rather than an empty text the caller
  // might show.
  if (!text) throw com::Error(com::E_INVALIDARG, "the add-in has no text number " + std::to_string(id));
  return std::u16string(*text);
}

const com::MemberTable& ApplicationInfo::Members() {
  using M = com::Member<ApplicationInfo>;
  // The one method stores the tag in the public field wordTag, where the code that made the object
  // can read it; a later call overwrites it.
  static const com::MemberTable table(
      u"AddinApplicationInfo",
      {M::Method(u"SetWordTag", ::addin::application_info::SetWordTag.id, &ApplicationInfo::SetWordTag)});
  return table;
}

const com::MemberTable& ChildObject2::Members() {
  // An empty table still gives the object a type name, but no method that can be called by name or
  // id.
  static const com::MemberTable table(u"AddinChildObject2", {});
  return table;
}

}  // namespace standins::addin
