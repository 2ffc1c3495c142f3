// Whether documents reopened by the module open with their macros off.
#pragma once

#include <optional>

#include "platform/com/variant.h"

namespace vlmx {

/// The DWORD "DisableMacro" of the product's Word settings: true when non-zero or absent.
bool IsDisableMacroSet();

/// Word's AutomationSecurity forced to "disabled" for the length of a scope, when Word is newer
/// than version 9 and the policy asks for it; put back afterwards.
class ScopedMacrosDisabled {
 public:
  explicit ScopedMacrosDisabled(bool force);
  ~ScopedMacrosDisabled();
  ScopedMacrosDisabled(const ScopedMacrosDisabled&) = delete;
  ScopedMacrosDisabled& operator=(const ScopedMacrosDisabled&) = delete;

 private:
  /// The value in force before, while this scope changed it.
  std::optional<com::Variant> saved_;
};

}  // namespace vlmx
