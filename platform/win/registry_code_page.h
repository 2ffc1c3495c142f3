// The code pages that the registry names for the process (ANSI, OEM). Windows fixes them when a
// process starts; here they are read once for each load of the registry, so that a test which
// loads another profile (ReloadRegistry) sees the code page that profile names.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace win {

/// One code page value under HKLM\SYSTEM\CurrentControlSet\Control\Nls\CodePage, cached.
class RegistryCodePage {
 public:
  /// `valueName` must outlive the object (a literal); `fallback` answers when the value is
  /// missing or not a number.
  constexpr RegistryCodePage(std::u16string_view valueName, uint32_t fallback) noexcept
      : valueName_(valueName), fallback_(fallback) {}

  /// The code page: the cached one, or the registry's when the registry was loaded again.
  uint32_t Get();

 private:
  uint32_t Read() const;

  std::u16string_view valueName_;
  uint32_t fallback_;
  // The registry generation (high half) with the code page read in it (low half); 0 is unread.
  std::atomic<uint64_t> cached_{0};
};

}  // namespace win
