/*
 * Defines the password and permission options and turns what was parsed into a SecurityRequest.
 * AddTo binds each option to a member, so Complete makes sense only after parsing. Complete reads
 * the passwords, sets the permissions and checks that they fit together. Here and in ReadPassword
 * a returned text is the reason for a refusal, and an empty optional means that all went well.
 */
#include "cli/security_arguments.h"

#include <CLI/CLI.hpp>

#include "cli/password_file.h"
#include "platform/win/code_pages.h"
#include "platform/win/text.h"

namespace cli {
namespace {

/// A password as the module stores it: in the system code page, at most kLongestPassword bytes.
std::optional<std::string> ReadPassword(const std::string& file, const char* option,
                                        std::u16string& password) {
  // No file means the option was not given: the password stays empty, which the rest of the code
  // takes as "no password".
  if (file.empty()) return std::nullopt;
  const std::optional<std::string> text = ReadPasswordFile(file, std::string("Password (") + option + "): ");
  if (!text)
    return std::string(option) + ": cannot read " + (file == kStandardInput ? "standard input" : file);
  // An empty password has to be refused here, or it would later pass for an option that was not
  // given.
  if (text->empty()) return std::string(option) + ": the password is empty";
  password = win::Utf8ToUtf16(*text);
  bool replaced = false;
  // The narrow form serves only the two checks below; the caller keeps the UTF-16 text. The length
  // is measured on this form because one character can take several bytes in some code pages.
  const std::string narrow = win::WideToMultiByte(win::CP_ACP, password, &replaced);
  if (replaced) return std::string(option) + ": the password has characters that PDF passwords cannot hold";
  if (narrow.size() > kLongestPassword)
    return std::string(option) + ": the password is longer than " + std::to_string(kLongestPassword) +
           " characters";
  return std::nullopt;
}

}  // namespace

// Low resolution counts as a restriction too: only full printing with everything else allowed
// gives false.
bool SecurityRequest::Restricts() const {
  return printing != Printing::kHighResolution || !allowChanges || !allowAnnotations || !allowFormFilling ||
         !allowAssembly || !allowCopying || !allowAccessibility;
}

// Each permission flag takes something away, so a command line without them leaves everything
// allowed.
void SecurityArguments::AddTo(CLI::App& command) {
  command.add_option(
      "--open-password-file", openPasswordFile_,
      "Ask for the password in this file (first line; - reads standard input) to open the PDF");
  command.add_option("--permissions-password-file", permissionsPasswordFile_,
                     "Protect the permissions below with the password in this file (- reads standard input)");
  command.add_flag("--no-printing", noPrinting_, "Forbid printing");
  command.add_flag("--low-resolution-printing", lowResolutionPrinting_,
                   "Allow printing at low resolution only");
  command.add_flag("--no-changes", noChanges_, "Forbid changing the document");
  command.add_flag("--no-annotations", noAnnotations_, "Forbid adding comments and filling forms");
  command.add_flag("--no-form-filling", noFormFilling_, "Forbid filling form fields");
  command.add_flag("--no-assembly", noAssembly_, "Forbid inserting, deleting and rotating pages");
  command.add_flag("--no-copying", noCopying_, "Forbid copying text and graphics");
  command.add_flag("--no-accessibility", noAccessibility_, "Forbid text extraction for accessibility tools");
}

// The request can be partly filled when a refusal is returned, so the caller must not use it then.
std::optional<std::string> SecurityArguments::Complete(SecurityRequest& request) const {
  // Tested before either password is read, since the first read would use up input that the second
  // needs.
  if (openPasswordFile_ == kStandardInput && permissionsPasswordFile_ == kStandardInput)
    return "only one password can come from standard input";
  if (auto refused = ReadPassword(openPasswordFile_, "--open-password-file", request.openPassword))
    return refused;
  if (auto refused =
          ReadPassword(permissionsPasswordFile_, "--permissions-password-file", request.permissionsPassword))
    return refused;
  // Two absent passwords are equal as well, so the comparison counts only when an open password is
  // set.
  if (!request.openPassword.empty() && request.openPassword == request.permissionsPassword)
    return "the open and permissions passwords must differ, or the permissions protect nothing";
  // With both printing flags given, --no-printing wins because it is tested first.
  request.printing = noPrinting_              ? Printing::kNone
                     : lowResolutionPrinting_ ? Printing::kLowResolution
                                              : Printing::kHighResolution;
  request.allowChanges = !noChanges_;
  request.allowAnnotations = !noAnnotations_;
  request.allowFormFilling = !noFormFilling_;
  request.allowAssembly = !noAssembly_;
  request.allowCopying = !noCopying_;
  request.allowAccessibility = !noAccessibility_;
  // This must come after the assignments above, because Restricts looks at the finished
  // permissions. An open password alone does not satisfy it: --no-copying with only
  // --open-password-file is refused.
  if (request.Restricts() && request.permissionsPassword.empty())
    return "the permission options need --permissions-password-file, without which anyone may lift them";
  return std::nullopt;
}

}  // namespace cli
