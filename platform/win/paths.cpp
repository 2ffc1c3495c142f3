#include "platform/win/paths.h"

#include <vector>

namespace win {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;
constexpr std::u16string_view kLongPathPrefix = u"\\\\?\\";

bool IsEscapedAscii(unsigned char byte) {
  return byte < 0x20 || byte == '\\' || byte == ':' || byte == '*' || byte == '?' || byte == '"' ||
         byte == '<' || byte == '>' || byte == '|';
}

char16_t Escape(unsigned char byte) { return static_cast<char16_t>(kEscapeBase + byte); }

bool IsEscape(char16_t c) { return c >= kEscapeBase && c <= kEscapeBase + 0xFF; }

/// The length of the well-formed UTF-8 sequence at `at` and its code point; 0 when it is malformed.
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
  return length;
}

void AppendUtf16(std::u16string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    out += static_cast<char16_t>(codePoint);
    return;
  }
  codePoint -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
  out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

/// One Linux file name as a Windows name.
std::u16string WindowsName(std::string_view name) {
  std::u16string out;
  for (size_t at = 0; at < name.size();) {
    char32_t codePoint = 0;
    const size_t length = DecodeUtf8(name, at, codePoint);
    const auto byte = static_cast<unsigned char>(name[at]);
    if (length == 0 || (length == 1 && IsEscapedAscii(byte))) {
      out += Escape(byte);
      ++at;
    } else {
      AppendUtf16(out, codePoint);
      at += length;
    }
  }
  return out;
}

/// One Windows name as a Linux file name.
std::string NativeName(std::u16string_view name) {
  std::string out;
  for (size_t at = 0; at < name.size(); ++at) {
    const char16_t c = name[at];
    if (IsEscape(c)) {
      out += static_cast<char>(c - kEscapeBase);
    } else if (c >= 0xD800 && c <= 0xDBFF && at + 1 < name.size() && name[at + 1] >= 0xDC00 &&
               name[at + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (name[at + 1] - 0xDC00));
      ++at;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

template <typename Char>
std::vector<std::basic_string_view<Char>> SplitParts(std::basic_string_view<Char> path,
                                                     bool (*isSeparator)(Char)) {
  std::vector<std::basic_string_view<Char>> parts;
  size_t start = 0;
  for (size_t at = 0; at <= path.size(); ++at) {
    if (at == path.size() || isSeparator(path[at])) {
      if (at > start) parts.push_back(path.substr(start, at - start));
      start = at + 1;
    }
  }
  return parts;
}

bool IsWindowsSeparator(char16_t c) { return IsPathSeparator(c); }
bool IsNativeSeparator(char c) { return c == '/'; }

/// Resolves "." and ".." by name; above the root of an absolute path ".." stays at the root.
std::vector<std::u16string_view> ResolveDots(const std::vector<std::u16string_view>& parts, bool absolute) {
  std::vector<std::u16string_view> resolved;
  for (std::u16string_view part : parts) {
    if (part == u".") continue;
    const bool climbs = part == u"..";
    if (climbs && !resolved.empty() && resolved.back() != u"..") {
      resolved.pop_back();
    } else if (!climbs || !absolute) {
      resolved.push_back(part);
    }
  }
  return resolved;
}

}  // namespace

std::optional<std::string> ToNativePath(std::u16string_view windowsPath) {
  if (windowsPath.starts_with(kLongPathPrefix)) windowsPath.remove_prefix(kLongPathPrefix.size());
  if (windowsPath.empty()) return std::nullopt;
  if (windowsPath.size() >= 2 && IsPathSeparator(windowsPath[0]) && IsPathSeparator(windowsPath[1])) {
    return std::nullopt;
  }
  bool absolute = IsPathSeparator(windowsPath[0]);
  if (windowsPath.size() >= 2 && windowsPath[1] == u':') {
    if (windowsPath[0] != kRootDrive && windowsPath[0] != kRootDrive + (u'a' - u'A')) return std::nullopt;
    windowsPath.remove_prefix(2);
    absolute = true;
  }
  std::string native;
  if (absolute) native.push_back('/');
  for (std::u16string_view part : ResolveDots(SplitParts(windowsPath, &IsWindowsSeparator), absolute)) {
    if (!native.empty() && native.back() != '/') native += '/';
    native += NativeName(part);
  }
  if (native.empty()) native.push_back('.');
  return native;
}

std::u16string FromNativePath(std::string_view nativePath) {
  const bool absolute = !nativePath.empty() && nativePath[0] == '/';
  std::u16string windows = absolute ? std::u16string{kRootDrive, u':', u'\\'} : std::u16string();
  for (std::string_view part : SplitParts(nativePath, &IsNativeSeparator)) {
    if (!windows.empty() && windows.back() != u'\\') windows += u'\\';
    windows += WindowsName(part);
  }
  return windows;
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
  while (!name.empty() && IsPathSeparator(name.front())) name.remove_prefix(1);
  std::u16string joined(folder);
  if (!joined.empty() && !IsPathSeparator(joined.back())) joined += u'\\';
  joined += name;
  return joined;
}

}  // namespace win
