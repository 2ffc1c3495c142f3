// The add-in's Word object (IAddinWord) and the small objects it gives out.
#pragma once

#include <optional>
#include <string>

#include "platform/addin/application_info.h"
#include "platform/addin/printer.h"
#include "platform/addin/strings.h"
#include "platform/addin/word_object.h"
#include "platform/com/dispatch_object.h"

namespace standins::addin {

/// The root of the add-in's objects: its children, messages, file names and the XMP block.
class WordObject : public com::DispatchObject<WordObject, ::addin::IAddinWord> {
 public:
  static const com::MemberTable& Members();

  com::Ptr<com::IDispatch> ChildObject2();
  com::Ptr<com::IDispatch> PrinterObject();
  com::Ptr<com::IDispatch> SettingsObject();
  com::Ptr<com::IDispatch> StringsObject();
  com::Ptr<com::IDispatch> MediaDialogObject();
  /// No settings dialog can be shown here; the settings stay as they are.
  bool SettingsDialog(std::u16string wordTag);
  std::u16string FileName(std::u16string folder, int32_t showDialog, std::u16string proposed,
                          com::Ptr<com::IUnknown> options);
  void SetupComplete() {}
  /// Shows the add-in's dialogs and messages in a language (its own code, 0 English).
  void Language(int32_t code);
  std::u16string ExistingFile(int32_t reserved1, std::u16string folder, int32_t reserved2,
                              std::u16string path, com::Ptr<com::IUnknown> options);
  int32_t Message(int32_t owner, std::u16string text, std::u16string caption, int32_t type);
  bool VideoSettings(std::u16string wordTag, int32_t page);
  std::u16string XmpBlock();
  /// Opens a message with the PDF attached in the mail client; false with its error code.
  bool SendMailWithAttachment(std::u16string pdfPath, std::u16string subject, std::u16string body,
                              int32_t& errorCode);
  com::Ptr<com::IDispatch> MailMergeOptions();
  /// Sends one record's mail through the merge mailer: "success", or the error to show.
  std::u16string SendMergeMail(std::u16string attachment, std::u16string address, std::u16string text1,
                               std::u16string text2, int32_t& reserved);
  /// Whether mails can be sent: a merge mailer is set.
  bool StartMergeMail();
  bool EndMergeMail() { return true; }
};

/// The PDF printer as the add-in sees it; its check always passes.
class PrinterObject : public com::DispatchObject<PrinterObject, ::addin::IAddinPrinter> {
 public:
  static const com::MemberTable& Members();

  /// The name under which Word lists the installed printer called `name`; empty when no such
  /// printer is installed.
  std::u16string PrinterName(std::optional<std::u16string> name);
  bool Check(std::u16string text);
};

/// The add-in's texts by number.
class StringsObject : public com::DispatchObject<StringsObject, ::addin::IAddinStrings> {
 public:
  static const com::MemberTable& Members();

  std::u16string Text(int32_t id);
  /// The same texts, as message boxes take them.
  std::u16string BoxText(int32_t id) { return Text(id); }
  /// The language the add-in's texts are in: this add-in speaks English only.
  int32_t UiLanguage() { return ::addin::strings::kEnglishUiLanguage; }
};

/// Learns which Office application hosts the add-in.
class ApplicationInfo : public com::DispatchObject<ApplicationInfo, ::addin::IAddinApplicationInfo> {
 public:
  static const com::MemberTable& Members();

  void SetWordTag(std::u16string tag) { wordTag = std::move(tag); }

  std::u16string wordTag;
};

/// The Word object's second child, which no step of the conversion calls.
class ChildObject2 : public com::DispatchObject<ChildObject2, ::addin::IAddinChildObject2> {
 public:
  static const com::MemberTable& Members();
};

}  // namespace standins::addin
