// printf-style formatting as the Windows C runtime does it, in the C locale whatever the user's:
// `int` and `long` are 32 bits (%d, %ld, %lx take the low 32 bits of what is passed), %lld and
// %I64d are 64 bits, and %s takes any string that is passed, narrow or wide.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace win {

/// One argument of a format, keeping its kind.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Character, Floating, WideText, NarrowText, Pointer };

  template <std::signed_integral T>
  requires(!std::same_as<T, char>) FormatArg(T value)
      : kind_(Kind::Signed), integer_(static_cast<int64_t>(value)) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, char16_t> && !std::same_as<T, bool>) FormatArg(T value)
      : kind_(Kind::Unsigned), integer_(static_cast<int64_t>(value)) {}
  FormatArg(bool value) : kind_(Kind::Signed), integer_(value ? 1 : 0) {}
  FormatArg(char value) : kind_(Kind::Character), integer_(static_cast<unsigned char>(value)) {}
  FormatArg(char16_t value) : kind_(Kind::Character), integer_(value) {}
  FormatArg(double value) : kind_(Kind::Floating), floating_(value) {}
  FormatArg(std::u16string_view text) : kind_(Kind::WideText), wide_(text) {}
  FormatArg(const std::u16string& text) : kind_(Kind::WideText), wide_(text) {}
  FormatArg(const char16_t* text) : kind_(Kind::WideText), wide_(text == nullptr ? u"(null)" : text) {}
  FormatArg(std::string_view text) : kind_(Kind::NarrowText), narrow_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::NarrowText), narrow_(text) {}
  FormatArg(const char* text) : kind_(Kind::NarrowText), narrow_(text == nullptr ? "(null)" : text) {}
  FormatArg(const void* pointer)
      : kind_(Kind::Pointer), integer_(static_cast<int64_t>(reinterpret_cast<uintptr_t>(pointer))) {}

  Kind GetKind() const { return kind_; }
  int64_t Integer() const { return kind_ == Kind::Floating ? static_cast<int64_t>(floating_) : integer_; }
  double Floating() const { return kind_ == Kind::Floating ? floating_ : static_cast<double>(integer_); }
  std::u16string_view Wide() const { return wide_; }
  std::string_view Narrow() const { return narrow_; }

 private:
  Kind kind_;
  int64_t integer_ = 0;
  double floating_ = 0;
  std::u16string_view wide_;
  std::string_view narrow_;
};

/// Formats wide text as swprintf does.
std::u16string FormatWide(std::u16string_view format, std::initializer_list<FormatArg> args);

/// Formats narrow text as sprintf does.
std::string FormatNarrow(std::string_view format, std::initializer_list<FormatArg> args);

/// swprintf with the arguments inline: win::Swprintf(u"%sOrvelFnt%02d.lst", folder, 0).
template <typename... Args>
std::u16string Swprintf(std::u16string_view format, const Args&... args) {
  return FormatWide(format, {FormatArg(args)...});
}

/// sprintf with the arguments inline.
template <typename... Args>
std::string Sprintf(std::string_view format, const Args&... args) {
  return FormatNarrow(format, {FormatArg(args)...});
}

}  // namespace win
