// The password and permission options of `convert` and `secure`.
#pragma once

#include <optional>
#include <string>

#include "cli/encryption_scheme.h"

namespace CLI {
class App;
}

namespace cli {

/// Printing as the permission options allow it.
enum class Printing { kNone = 0, kLowResolution = 1, kHighResolution = 2 };

/// The security that the options ask for, passwords read.
struct SecurityRequest {
  std::u16string openPassword;         ///< Empty: none.
  std::u16string permissionsPassword;  ///< Empty: none.
  Printing printing = Printing::kHighResolution;
  bool allowChanges = true;
  bool allowAnnotations = true;
  bool allowFormFilling = true;
  bool allowAssembly = true;
  bool allowCopying = true;
  bool allowAccessibility = true;
  /// The scheme `--encryption` names; nothing leaves the command's own.
  std::optional<EncryptionScheme> scheme;

  /// Whether any permission is withheld.
  bool Restricts() const;
  /// Whether any security is asked for.
  bool Any() const { return !openPassword.empty() || !permissionsPassword.empty() || Restricts(); }
};

/// The options as parsed, before the password files are read.
class SecurityArguments {
 public:
  /// Adds the options to a command.
  void AddTo(CLI::App& command);
  /// Reads the password files and checks the combination; a message for the user when they
  /// cannot be used.
  std::optional<std::string> Complete(SecurityRequest& request) const;

 private:
  std::string openPasswordFile_;
  std::string permissionsPasswordFile_;
  std::string scheme_;
  bool noPrinting_ = false;
  bool lowResolutionPrinting_ = false;
  bool noChanges_ = false;
  bool noAnnotations_ = false;
  bool noFormFilling_ = false;
  bool noAssembly_ = false;
  bool noCopying_ = false;
  bool noAccessibility_ = false;
};

/// The most bytes of a password that a PDF reader compares.
inline constexpr size_t kLongestPassword = 32;

}  // namespace cli
