/*
 * Maps each encryption scheme to its command-line name and its compatibility level through one
 * table, which the parsing, naming and setting functions all read. CompatibilityForScheme uses the
 * table to change the stored add-in setting for its own lifetime. That setting is shared state, so
 * overlapping guards must end in the reverse order of their creation.
 */
#include "cli/encryption_scheme.h"

#include <array>

#include "platform/addin/settings.h"
#include "platform/com/value_conversion.h"
#include "standins/addin/settings_store.h"

namespace cli {
namespace {

struct SchemeEntry {
  EncryptionScheme scheme;
  const char* name;
  /// The compatibility level whose security record names the scheme: below 5 only 40-bit RC4
  /// (revision 2), 5 gives revision 3, 6 AES-128 and 7 AES-256.
  int32_t compatibility;
};

constexpr std::array<SchemeEntry, 4> kSchemes = {{
    {EncryptionScheme::kRc4Key40, "rc4-40", 4},
    {EncryptionScheme::kRc4Key128, "rc4-128", 5},
    {EncryptionScheme::kAes128, "aes-128", 6},
    {EncryptionScheme::kAes256, "aes-256", 7},
}};

// A value outside the table gets the last entry, so the AES-256 row must stay at the end.
const SchemeEntry& EntryOf(EncryptionScheme scheme) {
  for (const SchemeEntry& entry : kSchemes)
    if (entry.scheme == scheme) return entry;
  return kSchemes.back();
}

// A setting that was never written counts as the AES-256 level, 7.
int32_t CompatibilitySetting() {
  const std::optional<com::Variant> value = standins::addin::ReadSetting(addin::settings::Compatibility.id);
  return value ? com::FromVariant<int32_t>(*value) : EntryOf(EncryptionScheme::kAes256).compatibility;
}

void SetCompatibility(int32_t level) {
  standins::addin::WriteSetting(addin::settings::Compatibility.id, com::ToVariant(level));
}

}  // namespace

const std::vector<std::string>& EncryptionSchemeNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const SchemeEntry& entry : kSchemes) all.emplace_back(entry.name);
    return all;
  }();
  return names;
}

std::optional<EncryptionScheme> ParseEncryptionScheme(const std::string& name) {
  for (const SchemeEntry& entry : kSchemes)
    if (name == entry.name) return entry.scheme;
  return std::nullopt;
}

std::string NameOf(EncryptionScheme scheme) { return EntryOf(scheme).name; }

bool HasFortyBitKey(EncryptionScheme scheme) { return scheme == EncryptionScheme::kRc4Key40; }

// The old level is read in the initializer, before the body overwrites it. For kAes128 with 7
// stored, before_ keeps 7, the setting becomes 6, and the destructor writes 7 again.
CompatibilityForScheme::CompatibilityForScheme(EncryptionScheme scheme) : before_(CompatibilitySetting()) {
  SetCompatibility(EntryOf(scheme).compatibility);
}

CompatibilityForScheme::~CompatibilityForScheme() { SetCompatibility(before_); }

}  // namespace cli
