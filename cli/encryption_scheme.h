// The encryption schemes that `--encryption` names, and the add-in settings that choose them: the
// key length and the PDF compatibility level that the security record is filled from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class EncryptionScheme { kRc4Key40, kRc4Key128, kAes128, kAes256 };

/// The name of each scheme on the command line, in order of strength.
const std::vector<std::string>& EncryptionSchemeNames();
/// The scheme a name gives, or nothing.
std::optional<EncryptionScheme> ParseEncryptionScheme(const std::string& name);
/// The scheme's name on the command line.
std::string NameOf(EncryptionScheme scheme);

/// Whether the scheme takes a 40-bit key rather than a 128-bit one.
bool HasFortyBitKey(EncryptionScheme scheme);

/// Sets the add-in's compatibility level to the one whose security record takes the scheme,
/// and puts the level back when it ends. RC4 with 40 bits goes with the oldest level, whose
/// output has no transparency.
class CompatibilityForScheme {
 public:
  explicit CompatibilityForScheme(EncryptionScheme scheme);
  ~CompatibilityForScheme();
  CompatibilityForScheme(const CompatibilityForScheme&) = delete;
  CompatibilityForScheme& operator=(const CompatibilityForScheme&) = delete;

 private:
  int32_t before_;
};

}  // namespace cli
