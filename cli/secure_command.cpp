/*
 * Runs the command that puts passwords and permissions on an existing PDF. The arguments are first
 * completed into a SecurityRequest, and refusals end the run before the file is worked on. The
 * request then travels to the module through the add-in's global settings store, which is filled
 * for the length of the call and reset afterwards. Success is judged by examining the file, not by
 * an answer from the module.
 */
#include "cli/secure_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "cli/encryption_scheme.h"
#include "cli/failure_cause.h"
#include "cli/pdf_file_check.h"
#include "cli/pdf_library_process.h"
#include "cli/result_text.h"
#include "module/workflow/secure_doc.h"
#include "module/workflow/security_settings.h"
#include "platform/com/object.h"
#include "platform/com/value_conversion.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/addin/settings_object.h"
#include "standins/addin/settings_store.h"

namespace cli {
namespace {

namespace id = vlmx::security_setting;

// Key lengths are written in bytes: 5 * 8 = 40 bits and 16 * 8 = 128 bits.
constexpr int32_t kKeyBytes40 = 5;
constexpr int32_t kKeyBytes128 = 16;

/// Securing an existing file names no cipher in the security record, so its revision 4 means
/// AES-128 and AES-256 is out of reach.
constexpr EncryptionScheme kStrongestScheme = EncryptionScheme::kAes128;

// A request that names no scheme gets AES-128, so the key length and the compatibility setting
// must both come from here to agree.
EncryptionScheme SchemeOf(const SecurityRequest& request) {
  return request.scheme.value_or(kStrongestScheme);
}

void Complain(const std::string& file, const std::string& cause) {
  std::fprintf(stderr, "vellumix: %s: %s\n", file.c_str(), cause.c_str());
}

template <typename T>
void Write(addin::Setting<T> setting, const T& value) {
  standins::addin::WriteSetting(setting.id, com::ToVariant(value));
}

/// The add-in's settings hold the passwords only while the file is secured.
class SecuritySettingsScope {
 public:
  // Every setting is written, also those left at their defaults, so that the call does not depend
  // on what the store held before.
  explicit SecuritySettingsScope(const SecurityRequest& request) {
    // Two switches carry three choices: kNone turns both off, kLowResolution leaves only
    // AllowPrinting on, and kHighResolution turns both on.
    Write(id::AllowPrinting, request.printing != Printing::kNone);
    Write(id::AllowHighQualityPrinting, request.printing == Printing::kHighResolution);
    Write(id::AllowChanges, request.allowChanges);
    Write(id::AllowAnnotations, request.allowAnnotations);
    Write(id::AllowFormFilling, request.allowFormFilling);
    Write(id::AllowAssembly, request.allowAssembly);
    Write(id::AllowAccessibility, request.allowAccessibility);
    Write(id::AllowCopying, request.allowCopying);
    Write(id::KeyLength, HasFortyBitKey(SchemeOf(request)) ? kKeyBytes40 : kKeyBytes128);
    // An empty password means none was given, so the switch beside each password follows from the
    // text itself.
    Write(id::OpenPasswordOn, !request.openPassword.empty());
    Write(id::OpenPassword, request.openPassword);
    Write(id::PermissionsPasswordOn, !request.permissionsPassword.empty());
    Write(id::PermissionsPassword, request.permissionsPassword);
    Write(id::SaveLinearized, false);
    Write(id::LeaveMetadataUnencrypted, false);
  }
  // The reset covers the whole store, not just the values written above, so settings that must
  // outlive this scope cannot be kept there.
  ~SecuritySettingsScope() { standins::addin::ResetSettings(); }
  SecuritySettingsScope(const SecuritySettingsScope&) = delete;
  SecuritySettingsScope& operator=(const SecuritySettingsScope&) = delete;
};

// The order matters: the settings and the compatibility must be in place before the module is
// called, and as locals they last until it returns. They are undone in reverse order, the settings
// last.
void SecureInPlace(const std::string& file, const SecurityRequest& request) {
  InstallPdfLibrary();
  const SecuritySettingsScope settings(request);
  const CompatibilityForScheme compatibility(SchemeOf(request));
  const com::Ptr<standins::addin::SettingsObject> object = com::Make<standins::addin::SettingsObject>();
  const std::u16string path =
      win::FromNativePath(std::filesystem::absolute(file).lexically_normal().string());
  VellumixSecureDoc(path.c_str(), object.Get());
}

}  // namespace

// The options are bound to file_ and to the members of security_, which are filled when the
// application parses. This object must therefore stay where it is until then.
SecureCommand::SecureCommand(CLI::App& app)
    : command_(app.add_subcommand("secure", "Put password security on an existing PDF, in place")) {
  command_->add_option("FILE.pdf", file_, "The PDF to secure")->required();
  security_.AddTo(*command_);
  command_->footer(R"(Examples:
  vellumix secure report.pdf --open-password-file pw.txt
  vellumix secure report.pdf --permissions-password-file - --no-copying --no-changes)");
}

bool SecureCommand::Chosen() const { return command_->parsed(); }

int SecureCommand::Run() const {
  SecurityRequest request;
  if (const auto refused = security_.Complete(request)) {
    std::fprintf(stderr, "vellumix: secure: %s\n", refused->c_str());
    return kExitUsage;
  }
  if (request.scheme == EncryptionScheme::kAes256) {
    std::fprintf(stderr,
                 "vellumix: secure: --encryption aes-256: an existing PDF can be secured with rc4-40, "
                 "rc4-128 or aes-128\n");
    return kExitUsage;
  }
  if (!request.Any()) {
    std::fprintf(stderr, "vellumix: secure: give a password file or a permission option\n");
    return kExitUsage;
  }
  if (const auto refused = RefuseToSecure(file_)) return Complain(file_, *refused), kExitFailure;
  // Set up before the securing, so that failures reported during it are at hand when a cause is
  // looked for below.
  const com::ErrorRecorder reports;
  SecureInPlace(file_, request);
  // The open password is preferred when both are given; the last argument of IsSecured tells which
  // of the two it receives.
  const std::u16string& password =
      request.openPassword.empty() ? request.permissionsPassword : request.openPassword;
  if (!IsSecured(file_, win::Utf16ToUtf8(password), !request.openPassword.empty())) {
    // The cause is optional: when no report yields one, the message goes out without the brackets.
    const std::optional<std::string> cause = FileFailureCause(reports.Reports(), file_);
    Complain(file_, "the PDF could not be secured" + (cause ? " (" + *cause + ")" : std::string()) +
                        "; the file is as it was");
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace cli
