// What the printer's tests share: documents with form fields, a readable dump of a PDF's form,
// and one request of the module with the real add-in, Word, engine, PDF library and printers.
#pragma once

#include <string>
#include <vector>

#include "platform/win/scoped_user_profile.h"
#include "platform/word/all.h"
#include "standins/document/builder/fragment.h"

namespace printer_test {

/// A FORMTEXT field named `name` showing `value`.
standins::document::build::Fragment TextFormField(const std::string& name, const std::string& value);
/// A FORMDROPDOWN field named `name` with its entries, showing entry `chosen`.
standins::document::build::Fragment DropDownFormField(const std::string& name,
                                                      const std::vector<std::string>& entries, size_t chosen);
/// A FORMCHECKBOX field named `name`.
standins::document::build::Fragment CheckBoxFormField(const std::string& name, bool checked);

/// The output of a shell command, standard error included.
std::string Shell(const std::string& command);

/// One line per field of the PDF's form: "name type page value", with "-" for a field on no
/// page, and "shared" when the field is the page's own widget.
std::string FormDump(const std::string& pdf);

/// A request as the add-in starts it: Word with a document open, the add-in's objects and the
/// conversion context; the printers installed, the paper printer the default.
class Request {
 public:
  /// `fileName` names the document's file (a default name when empty).
  explicit Request(const std::string& docxBytes, const std::string& fileName = "");
  ~Request();
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  word::Application& Word() { return word_; }
  const std::string& Folder() const { return folder_; }

 private:
  win::ScopedUserProfile profile_;
  std::string folder_;
  word::Application word_;
};

}  // namespace printer_test
