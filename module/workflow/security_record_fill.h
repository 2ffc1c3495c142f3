// Filling the Standard handler's security record from the security settings.
#pragma once

#include <string_view>

namespace pdf {
struct StandardSecurityRecord;
}

namespace vlmx {

struct SecuritySettings;

/// The two steps that secure a PDF; they differ in the revision, the cipher and the metadata
/// flag they write.
enum class SecurityRoute {
  /// The conversion: revision 2, 3 or 4 and the cipher by the compatibility level.
  Conversion,
  /// The stand-alone export: revision 0 or 4, always the default cipher.
  SecureExport,
};

/// Thrown when a password cannot be written in the system code page: it would be stored with
/// replacement characters, a weaker password than the user chose.
struct UnrepresentablePassword {};

/// Clears the record and fills it: size, permission word, key length, the passwords that are
/// switched on and given, and the revision, cipher and metadata flag of the route. Passwords go
/// through the host's conversion (DocModel 116); host errors pass to the caller's frame.
void FillSecurityRecord(pdf::StandardSecurityRecord& record, const SecuritySettings& settings,
                        SecurityRoute route);

}  // namespace vlmx
