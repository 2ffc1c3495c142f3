/*
 * Recognizes URLs by their scheme and turns file URLs into Windows paths. The functions work on
 * text alone and never touch the file system. A caller with a web address passes it through
 * AsFileUrl first, since PathFromFileUrl accepts only the file scheme.
 */
#include "module/capture/source_urls.h"

#include <algorithm>

namespace vlmx {

namespace {

constexpr std::u16string_view kSchemeSeparator = u"://";
constexpr std::u16string_view kFileScheme = u"file:";
// Keeps drive letters from passing as schemes: in "C:\a.doc" the colon is at index 1.
constexpr std::size_t kMinSchemeLength = 2;

bool IsSchemeCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'+' ||
         c == u'-' || c == u'.';
}

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

std::optional<std::u16string> PercentDecoded(std::u16string_view text) {
  std::u16string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') {
      // Only a literal slash becomes a backslash; one written as %2F is decoded to a slash and
      // stays one.
      decoded.push_back(text[i] == u'/' ? u'\\' : text[i]);
      continue;
    }
    // Both digits must exist: "%4" at the end of the text fails the whole conversion. "%20" gives
    // 2 * 16 + 0 = 32, a space.
    if (i + 2 >= text.size() || HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0) return std::nullopt;
    decoded.push_back(static_cast<char16_t>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
    i += 2;
  }
  return decoded;
}

bool StartsWithDrive(std::u16string_view path) {
  return path.size() >= 2 && path[1] == u':' &&
         ((path[0] >= u'a' && path[0] <= u'z') || (path[0] >= u'A' && path[0] <= u'Z'));
}

}  // namespace

bool IsUrlText(std::u16string_view text) {
  const std::size_t colon = text.find(u':');
  if (colon == std::u16string_view::npos || colon < kMinSchemeLength) return false;
  return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeCharacter);
}

bool IsFileUrl(std::u16string_view url) {
  if (url.size() < kFileScheme.size()) return false;
  for (std::size_t i = 0; i < kFileScheme.size(); ++i) {
    const char16_t c = url[i] >= u'A' && url[i] <= u'Z' ? static_cast<char16_t>(url[i] + 32) : url[i];
    if (c != kFileScheme[i]) return false;
  }
  return true;
}

std::u16string AsFileUrl(std::u16string_view url) {
  const std::size_t separator = url.find(kSchemeSeparator);
  if (separator == std::u16string_view::npos) return std::u16string(url);
  // The separator brings its own colon, so "file" is added without one.
  return u"file" + std::u16string(url.substr(separator));
}

std::optional<std::u16string> PathFromFileUrl(std::u16string_view url) {
  if (!IsFileUrl(url)) return std::nullopt;
  std::u16string_view rest = url.substr(kFileScheme.size());
  if (rest.substr(0, 2) != u"//") return PercentDecoded(rest);
  rest.remove_prefix(2);
  if (!rest.empty() && rest.front() == u'/') {
    rest.remove_prefix(1);
    // After three slashes only a drive path is accepted: "///C:/a.doc" gives "C:\a.doc", while
    // "///d/a.doc" gives nothing. The test runs before decoding, so the drive's colon must not be
    // escaped.
    if (!StartsWithDrive(rest)) return std::nullopt;
    return PercentDecoded(rest);
  }
  if (rest.empty()) return std::nullopt;
  const std::optional<std::u16string> path = PercentDecoded(rest);
  if (!path) return std::nullopt;
  // With two slashes the rest starts with the server's name: "//srv/d" becomes "\\srv\d".
  return u"\\\\" + *path;
}

}  // namespace vlmx
