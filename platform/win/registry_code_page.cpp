/*
 * Reads a code page number from the registry and caches it until the registry is loaded again. The
 * cache is one atomic word holding both the number and the generation it was read in, so a reader
 * cannot see one without the other.
 */
#include "platform/win/registry_code_page.h"

#include <optional>

#include "platform/win/registry.h"

namespace win {

namespace {

constexpr std::u16string_view kCodePageKey = u"SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage";
constexpr int kGenerationShift = 32;
constexpr uint64_t kCodePageMask = 0xFFFFFFFFu;

/// The code page a registry value names by number, if it holds a number.
std::optional<uint32_t> NamedCodePage(std::u16string_view valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kCodePageKey, KEY_QUERY_VALUE, &key) != 0) return std::nullopt;
  char16_t text[16] = {};
  // Holds back one unit of the zeroed buffer, so the loop below finds a terminating zero even when
  // the data has none.
  DWORD size = sizeof(text) - sizeof(char16_t);
  DWORD type = 0;
  const bool read = RegQueryValueExW(key, valueName, &type, text, &size) == 0 && type == REG_SZ;
  RegCloseKey(key);
  if (!read) return std::nullopt;
  uint32_t number = 0;
  for (const char16_t* c = text; *c != 0; ++c) {
    if (*c < u'0' || *c > u'9') return std::nullopt;
    number = number * 10 + static_cast<uint32_t>(*c - u'0');
  }
  // Zero marks an unread cache, so it is refused here, as is an empty text, and the fallback
  // answers.
  return number == 0 ? std::nullopt : std::optional<uint32_t>(number);
}

uint64_t Packed(uint32_t generation, uint32_t codePage) {
  // Generation 2 with code page 1252 (0x4E4) gives 0x2000004E4.
  return (static_cast<uint64_t>(generation) << kGenerationShift) | codePage;
}

}  // namespace

uint32_t RegistryCodePage::Get() {
  const uint32_t generation = RegistryGeneration();
  const uint64_t cached = cached_.load(std::memory_order_acquire);
  const auto codePage = static_cast<uint32_t>(cached & kCodePageMask);
  if (codePage != 0 && cached >> kGenerationShift == generation) return codePage;
  // Read under the generation seen before: a reload in between makes the next call read again.
  const uint32_t read = Read();
  // Two threads may both read and store; no lock is needed, as each stores a complete pair.
  cached_.store(Packed(generation, read), std::memory_order_release);
  return read;
}

uint32_t RegistryCodePage::Read() const { return NamedCodePage(valueName_).value_or(fallback_); }

}  // namespace win
