#include "platform/win/printf_format.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/win/text.h"

namespace win {

namespace {

/// One conversion: %[flags][width][.precision][length]type.
struct Conversion {
  bool left = false, plus = false, space = false, alternate = false, zero = false;
  int width = 0;
  std::optional<int> precision;
  int bits = 32;
  char type = 0;
};

/// Reads arguments in order; a missing argument reads as zero or empty.
class ArgReader {
 public:
  ArgReader(const FormatArg* begin, const FormatArg* end) : at_(begin), end_(end) {}
  const FormatArg* Next() { return at_ == end_ ? nullptr : at_++; }
  int NextInt() {
    const FormatArg* arg = Next();
    return arg == nullptr ? 0 : static_cast<int32_t>(arg->Integer());
  }

 private:
  const FormatArg* at_;
  const FormatArg* end_;
};

template <typename Char>
void ParseFlags(std::basic_string_view<Char> format, size_t& at, Conversion& conversion) {
  for (; at < format.size(); ++at) {
    switch (format[at]) {
      case '-':
        conversion.left = true;
        break;
      case '+':
        conversion.plus = true;
        break;
      case ' ':
        conversion.space = true;
        break;
      case '#':
        conversion.alternate = true;
        break;
      case '0':
        conversion.zero = true;
        break;
      default:
        return;
    }
  }
}

template <typename Char>
std::optional<int> ParseNumber(std::basic_string_view<Char> format, size_t& at, ArgReader& args) {
  if (at < format.size() && format[at] == '*') {
    ++at;
    return args.NextInt();
  }
  if (at >= format.size() || format[at] < '0' || format[at] > '9') return std::nullopt;
  int value = 0;
  for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at)
    value = value * 10 + (format[at] - '0');
  return value;
}

template <typename Char>
bool Skip(std::basic_string_view<Char> format, size_t& at, std::string_view text) {
  if (format.size() - at < text.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (format[at + i] != static_cast<Char>(text[i])) return false;
  }
  at += text.size();
  return true;
}

/// The length modifiers of the Windows runtime: h hh l ll I64 I32 I j z t L w.
template <typename Char>
void ParseLength(std::basic_string_view<Char> format, size_t& at, Conversion& conversion) {
  if (Skip(format, at, "hh"))
    conversion.bits = 8;
  else if (Skip(format, at, "h"))
    conversion.bits = 16;
  else if (Skip(format, at, "ll") || Skip(format, at, "I64") || Skip(format, at, "j") ||
           Skip(format, at, "z") || Skip(format, at, "t") || Skip(format, at, "I") || Skip(format, at, "L"))
    conversion.bits = 64;
  else if (Skip(format, at, "I32") || Skip(format, at, "l") || Skip(format, at, "w"))
    conversion.bits = 32;
}

int64_t SignedOfWidth(int64_t value, int bits) {
  switch (bits) {
    case 8:
      return static_cast<int8_t>(value);
    case 16:
      return static_cast<int16_t>(value);
    case 32:
      return static_cast<int32_t>(value);
    default:
      return value;
  }
}

uint64_t UnsignedOfWidth(int64_t value, int bits) {
  const auto raw = static_cast<uint64_t>(value);
  return bits >= 64 ? raw : raw & ((uint64_t{1} << bits) - 1);
}

std::string Digits(uint64_t value, int base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  do {
    out.insert(out.begin(), digits[value % static_cast<uint64_t>(base)]);
    value /= static_cast<uint64_t>(base);
  } while (value != 0);
  return out;
}

/// Sign or prefix, then zeros, then digits, padded to the width as the flags say.
std::string Pad(const Conversion& conversion, const std::string& prefix, const std::string& body,
                bool zeroAllowed) {
  const size_t length = prefix.size() + body.size();
  const size_t width = conversion.width > 0 ? static_cast<size_t>(conversion.width) : 0;
  if (length >= width) return prefix + body;
  const std::string fill(width - length, conversion.zero && !conversion.left && zeroAllowed ? '0' : ' ');
  if (conversion.left) return prefix + body + fill;
  return fill[0] == '0' ? prefix + fill + body : fill + prefix + body;
}

std::string SignOf(bool negative, const Conversion& conversion) {
  if (negative) return "-";
  if (conversion.plus) return "+";
  return conversion.space ? " " : "";
}

std::string FormatInteger(const Conversion& conversion, const FormatArg* arg) {
  const int64_t raw = arg == nullptr ? 0 : arg->Integer();
  const bool isSigned = conversion.type == 'd' || conversion.type == 'i';
  const int64_t value = SignedOfWidth(raw, conversion.bits);
  const bool negative = isSigned && value < 0;
  const uint64_t magnitude =
      isSigned ? (negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value))
               : UnsignedOfWidth(raw, conversion.bits);
  const int base = conversion.type == 'o' ? 8 : (conversion.type == 'x' || conversion.type == 'X') ? 16 : 10;
  std::string digits =
      conversion.precision == 0 && magnitude == 0 ? "" : Digits(magnitude, base, conversion.type == 'X');
  if (conversion.precision && digits.size() < static_cast<size_t>(*conversion.precision)) {
    digits.insert(0, static_cast<size_t>(*conversion.precision) - digits.size(), '0');
  }
  std::string prefix = isSigned ? SignOf(negative, conversion) : "";
  if (conversion.alternate && magnitude != 0 && base == 16) prefix = conversion.type == 'X' ? "0X" : "0x";
  if (conversion.alternate && base == 8 && (digits.empty() || digits[0] != '0')) digits.insert(0, "0");
  return Pad(conversion, prefix, digits, !conversion.precision);
}

std::string FormatFloating(const Conversion& conversion, const FormatArg* arg) {
  const double value = arg == nullptr ? 0.0 : arg->Floating();
  const bool negative = std::signbit(value) && !std::isnan(value);
  const double magnitude = std::fabs(value);
  const char lower = static_cast<char>(conversion.type | 0x20);
  const auto format = lower == 'e'   ? std::chars_format::scientific
                      : lower == 'g' ? std::chars_format::general
                      : lower == 'a' ? std::chars_format::hex
                                     : std::chars_format::fixed;
  const int precision = conversion.precision.value_or(lower == 'a' ? -1 : 6);
  char buffer[512];
  auto result = precision < 0 ? std::to_chars(buffer, buffer + sizeof(buffer), magnitude, format)
                              : std::to_chars(buffer, buffer + sizeof(buffer), magnitude, format,
                                              lower == 'g' && precision == 0 ? 1 : precision);
  std::string body(buffer, result.ec == std::errc() ? result.ptr : buffer);
  if (conversion.alternate && body.find('.') == std::string::npos && std::isfinite(magnitude)) body += '.';
  if (conversion.type >= 'A' && conversion.type <= 'Z') {
    for (char& c : body) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  std::string prefix = SignOf(negative, conversion);
  if (lower == 'a') prefix += conversion.type == 'A' ? "0X" : "0x";
  return Pad(conversion, prefix, body, std::isfinite(magnitude));
}

std::string FormatPointer(const Conversion& conversion, const FormatArg* arg) {
  std::string digits = Digits(arg == nullptr ? 0 : static_cast<uint64_t>(arg->Integer()), 16, true);
  digits.insert(0, 16 - std::min<size_t>(16, digits.size()), '0');
  return Pad(conversion, "", digits, false);
}

/// The text of a %s or %c argument, cut to the precision and padded.
template <typename Char>
std::basic_string<Char> FormatText(const Conversion& conversion, const FormatArg* arg) {
  std::u16string text;
  if (arg != nullptr && arg->GetKind() == FormatArg::Kind::WideText)
    text = arg->Wide();
  else if (arg != nullptr && arg->GetKind() == FormatArg::Kind::NarrowText)
    text = Utf8ToUtf16(arg->Narrow());
  else if (arg != nullptr && conversion.type == 'c')
    text = std::u16string(1, static_cast<char16_t>(arg->Integer()));
  if (conversion.type != 'c' && conversion.precision &&
      text.size() > static_cast<size_t>(*conversion.precision)) {
    text.resize(static_cast<size_t>(*conversion.precision));
  }
  const size_t width = conversion.width > 0 ? static_cast<size_t>(conversion.width) : 0;
  if (text.size() < width) text.insert(conversion.left ? text.size() : 0, width - text.size(), u' ');
  if constexpr (std::is_same_v<Char, char16_t>) {
    return text;
  } else {
    return Utf16ToUtf8(text);
  }
}

template <typename Char>
std::basic_string<Char> Widen(const std::string& ascii) {
  return std::basic_string<Char>(ascii.begin(), ascii.end());
}

template <typename Char>
std::basic_string<Char> FormatOne(const Conversion& conversion, ArgReader& args) {
  const FormatArg* arg = args.Next();
  switch (conversion.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      return Widen<Char>(FormatInteger(conversion, arg));
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      return Widen<Char>(FormatFloating(conversion, arg));
    case 'p':
      return Widen<Char>(FormatPointer(conversion, arg));
    default:
      return FormatText<Char>(conversion, arg);
  }
}

template <typename Char>
std::basic_string<Char> Format(std::basic_string_view<Char> format, std::initializer_list<FormatArg> list) {
  static constexpr std::string_view kTypes = "diuoxXfFeEgGaApcsSZ";
  ArgReader args(list.begin(), list.end());
  std::basic_string<Char> out;
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      out += format[at];
      continue;
    }
    const size_t start = at++;
    if (at < format.size() && format[at] == '%') {
      out += format[at];
      continue;
    }
    Conversion conversion;
    ParseFlags(format, at, conversion);
    if (auto width = ParseNumber(format, at, args)) conversion.width = *width;
    if (conversion.width < 0) conversion.left = true, conversion.width = -conversion.width;
    if (at < format.size() && format[at] == '.')
      conversion.precision = ParseNumber(format, ++at, args).value_or(0);
    if (conversion.precision && *conversion.precision < 0) conversion.precision.reset();
    ParseLength(format, at, conversion);
    if (at >= format.size() || kTypes.find(static_cast<char>(format[at])) == std::string_view::npos) {
      out.append(format.substr(start, at - start + (at < format.size() ? 1 : 0)));
      continue;
    }
    conversion.type = static_cast<char>(format[at]);
    out += FormatOne<Char>(conversion, args);
  }
  return out;
}

}  // namespace

std::u16string FormatWide(std::u16string_view format, std::initializer_list<FormatArg> args) {
  return Format<char16_t>(format, args);
}

std::string FormatNarrow(std::string_view format, std::initializer_list<FormatArg> args) {
  return Format<char>(format, args);
}

}  // namespace win
