/*
 * Classifies link targets by their text alone, without checking that anything exists. The tests
 * build on each other: the join with the hyperlink base asks whether the address is relative,
 * which asks whether it is a URL, which starts with the scheme test. A change to the scheme test
 * therefore also changes which addresses are joined. Only the table-of-contents test talks to
 * Word, reading field codes by property name.
 */
#include "module/marking/link_targets.h"

#include <algorithm>
#include <array>

#include "platform/win/char_classes.h"

namespace vlmx {

namespace {

/// The prefixes that make a target a URL, in the order they are tested.
constexpr std::array<std::u16string_view, 12> kUrlPrefixes = {
    u"www.",  u"http:",   u"https:", u"ftp:",   u"mailto:", u"gopher:",
    u"news:", u"telnet:", u"wais:",  u"notes:", u"score:",  u"javascript:"};

/// Longest target that can be a relative file target.
constexpr size_t kMaxRelativeTargetLength = 256;
/// Shortest scheme name: one letter would be a drive.
constexpr size_t kMinSchemeLength = 2;

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool IsSchemeCharacter(char16_t c) {
  return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

// Letters outside a to z pass through unchanged, so the result does not depend on the locale.
char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

/// Whether the drive part of a path is not empty: its second character is a colon.
bool HasDrive(std::u16string_view path) { return path.size() >= 2 && path[1] == u':'; }

}  // namespace

bool HasUrlScheme(std::u16string_view target) {
  const size_t colon = target.find(u':');
  // The length test also ensures that target[0] exists. "C:\x" has its colon at index 1 and fails;
  // "mailto:" has it at 6 and passes. Nothing after the colon is examined.
  if (colon == std::u16string_view::npos || colon < kMinSchemeLength || !IsAsciiLetter(target[0]))
    return false;
  return std::all_of(target.begin(), target.begin() + static_cast<ptrdiff_t>(colon), IsSchemeCharacter);
}

bool IsUrlTarget(std::u16string_view target) {
  if (HasUrlScheme(target)) return true;
  return std::any_of(kUrlPrefixes.begin(), kUrlPrefixes.end(),
                     [&](std::u16string_view prefix) { return target.starts_with(prefix); });
}

// An empty target and one starting with a single backslash both pass, so callers must test for
// empty themselves. A length of 256 is still accepted.
bool IsRelativeFileTarget(std::u16string_view target) {
  if (IsUrlTarget(target) || target.size() > kMaxRelativeTargetLength) return false;
  if (target.starts_with(u"\\\\")) return false;
  return !HasDrive(target);
}

void ResolveRelativeLinkTarget(std::u16string& address, std::u16string_view hyperlinkBase) {
  if (hyperlinkBase.empty() || address.empty() || !IsRelativeFileTarget(address)) return;
  const char16_t separator = IsUrlTarget(hyperlinkBase) ? u'/' : u'\\';
  const bool starts = address.front() == separator;
  const bool ends = hyperlinkBase.back() == separator;
  std::u16string joined(hyperlinkBase);
  // "C:\docs" and "a.doc" need a separator added; "C:\docs\" and "\a.doc" have two, so the address
  // loses its own.
  if (!starts && !ends) joined += separator;
  joined.append(starts && ends ? std::u16string_view(address).substr(1) : std::u16string_view(address));
  address = std::move(joined);
}

bool IsTocEntryFieldCode(std::u16string_view code) {
  const auto first = std::find_if_not(code.begin(), code.end(), [](char16_t c) { return win::iswspace(c); });
  std::u16string upper(first, code.end());
  std::transform(upper.begin(), upper.end(), upper.begin(), AsciiUpper);
  if (!upper.starts_with(u"HYPERLINK")) return false;
  // The text is in upper case by now, so the searched strings must be too. "_TOC" is looked for
  // only from the switch on; HYPERLINK \l "_Toc12" matches.
  const size_t bookmarkSwitch = upper.find(u"\\L");
  return bookmarkSwitch != std::u16string::npos &&
         upper.find(u"_TOC", bookmarkSwitch) != std::u16string::npos;
}

bool IsTocHyperlink(const com::Dispatch& hyperlink) {
  const com::Dispatch range(hyperlink.Get<com::Ptr<com::IDispatch>>(u"Range"));
  const com::Dispatch fields(range.Get<com::Ptr<com::IDispatch>>(u"Fields"));
  const int32_t count = fields.Get<int32_t>(u"Count");
  for (int32_t i = 1; i <= count; ++i) {
    const com::Dispatch field(fields.Call<com::Ptr<com::IDispatch>>(u"Item", i));
    const com::Dispatch code(field.Get<com::Ptr<com::IDispatch>>(u"Code"));
    const com::Variant text = code.Get<com::Variant>(u"Text");
    // A code that is not a string, or is a null one, is passed over because a view cannot be built
    // from a null pointer.
    if (text.vt != com::VT_BSTR || text.bstrVal == nullptr) continue;
    if (IsTocEntryFieldCode(std::u16string_view(text.bstrVal))) return true;
  }
  return false;
}

}  // namespace vlmx
