// Automation strings: UTF-16 text with its byte length stored just before the first unit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace com {

/// A length-prefixed, null-terminated UTF-16 string; null is the empty string.
using BSTR = char16_t*;

/// A copy of a null-terminated string; null for null.
BSTR SysAllocString(const char16_t* text);
/// A string of `length` units copied from `text`, or zero-filled when `text` is null.
BSTR SysAllocStringLen(const char16_t* text, uint32_t length);
/// Frees a string; null is ignored.
void SysFreeString(BSTR text);
/// The length in UTF-16 units (embedded nulls count); 0 for null.
uint32_t SysStringLen(BSTR text);
/// The length in bytes; 0 for null.
uint32_t SysStringByteLen(BSTR text);

/// Owns one BSTR and frees it; copies are deep.
class Bstr {
 public:
  /// The null string, which reads as empty.
  Bstr() noexcept = default;
  /// A new string with the text (which may hold nulls).
  explicit Bstr(std::u16string_view text);
  /// Takes over a string that the caller allocated; no copy.
  static Bstr Adopt(BSTR raw) noexcept;

  Bstr(const Bstr& other);
  Bstr(Bstr&& other) noexcept;
  Bstr& operator=(const Bstr& other);
  Bstr& operator=(Bstr&& other) noexcept;
  ~Bstr();

  /// The string, still owned by this object.
  BSTR Get() const noexcept { return raw_; }
  /// Gives the string up to the caller, who must free it.
  BSTR Detach() noexcept;
  /// Frees the string and gives the address for an out parameter.
  BSTR* Out() noexcept;

  /// The length in UTF-16 units.
  uint32_t Length() const noexcept { return SysStringLen(raw_); }
  bool Empty() const noexcept { return Length() == 0; }
  /// The text, valid while this object lives unchanged.
  std::u16string_view View() const noexcept { return {raw_ ? raw_ : u"", Length()}; }
  std::u16string Str() const { return std::u16string(View()); }

  friend bool operator==(const Bstr& a, std::u16string_view b) noexcept { return a.View() == b; }

 private:
  BSTR raw_ = nullptr;
};

}  // namespace com
