#include "module/marking/field_code_targets.h"

#include <cwctype>

namespace vlmx {

namespace {

constexpr int32_t kNotFound = -1;
/// "ref" and the space after it, skipped before the bookmark name.
constexpr int32_t kRefKeywordLength = 4;
/// The position of the last letter of "pageref" after its start.
constexpr int32_t kPageRefLastLetter = 6;

int32_t Find(std::u16string_view s, std::u16string_view t, int32_t from) {
  if (from < 0) from = 0;
  if (static_cast<size_t>(from) > s.size()) return kNotFound;
  const size_t at = s.find(t, static_cast<size_t>(from));
  return at == std::u16string_view::npos ? kNotFound : static_cast<int32_t>(at);
}

std::u16string Mid(std::u16string_view s, int32_t start, int32_t count) {
  if (start < 0) start = 0;
  if (count < 0) count = 0;
  if (static_cast<size_t>(start) >= s.size()) return {};
  return std::u16string(s.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

int32_t Length(std::u16string_view s) { return static_cast<int32_t>(s.size()); }

bool IsSpace(char16_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

std::u16string_view TrimLeading(std::u16string_view s) {
  size_t begin = 0;
  while (begin < s.size() && IsSpace(s[begin])) ++begin;
  return s.substr(begin);
}

std::u16string Trim(std::u16string_view s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && IsSpace(s[begin])) ++begin;
  while (end > begin && IsSpace(s[end - 1])) --end;
  return std::u16string(s.substr(begin, end - begin));
}

template <typename Map>
std::u16string Mapped(std::u16string_view s, Map map) {
  std::u16string out(s);
  for (char16_t& c : out) c = static_cast<char16_t>(map(static_cast<wint_t>(c)));
  return out;
}

std::u16string Lower(std::u16string_view s) {
  return Mapped(s, [](wint_t c) { return std::towlower(c); });
}
std::u16string Upper(std::u16string_view s) {
  return Mapped(s, [](wint_t c) { return std::towupper(c); });
}

/// Cuts `t` before its first `mark` when the mark stands after its first character.
std::u16string CutAt(std::u16string t, std::u16string_view mark) {
  const int32_t x = Find(t, mark, 0);
  if (x > 0) t.resize(static_cast<size_t>(x));
  return t;
}

/// The text from `start` up to the "\h" switch searched from `from`, or to the end.
std::u16string UpToHyperlinkSwitch(std::u16string_view c, int32_t start, int32_t from) {
  const int32_t h = Find(c, u"\\h", from);
  return h > 0 ? Mid(c, start, h - start) : Mid(c, start, Length(c) - start);
}

bool HasTocBookmark(std::u16string_view code) { return Find(Lower(code), u"_toc", 0) != kNotFound; }

std::u16string PageRefFormTarget(std::u16string_view c, int32_t p) {
  std::u16string_view delimiter = u"\"";
  int32_t s = Find(c, delimiter, p);
  if (s < 0) {
    delimiter = u" ";
    s = p + kPageRefLastLetter;
  }
  int32_t e = Find(c, delimiter, s + 2);
  if (e < 0) e = Length(c);
  return Trim(Mid(c, s + 1, e - s - 1));
}

std::u16string RefFormTarget(std::u16string_view c, int32_t r) {
  std::u16string t = UpToHyperlinkSwitch(c, r + kRefKeywordLength, r);
  t = CutAt(CutAt(std::move(t), u"\\p"), u"\\");
  return Trim(t);
}

std::u16string NoteRefTarget(std::u16string_view c) {
  const int32_t r = Find(c, u"_ref", 0);
  if (r < 0) return {};
  return Trim(CutAt(UpToHyperlinkSwitch(c, r, r), u"\\"));
}

std::u16string PageRefTocTarget(std::u16string_view c) {
  const int32_t r = Find(c, u"ref", 0);
  return Trim(UpToHyperlinkSwitch(c, r + kRefKeywordLength, r + 1));
}

std::u16string HyperlinkTocTarget(std::u16string_view code) {
  const std::u16string u = Upper(TrimLeading(code));
  if (Find(u, u"HYPERLINK", 0) != 0) return {};
  const int32_t l = Find(u, u"\\L", 0);
  if (l < 0) return {};
  const int32_t t0 = Find(u, u"_TOC", l);
  if (t0 < 0) return {};
  const int32_t q = Find(u, u"\"", t0);
  if (q < 0) return {};
  return Trim(Mid(u, t0, q - t0));
}

bool HasNoSwitchFrom(std::u16string_view code, int32_t from) {
  for (const std::u16string_view s : {u"\\r", u"\\n", u"\\w", u"\\p"})
    if (Find(code, s, from) != kNotFound) return false;
  return true;
}

}  // namespace

FieldLinkRoute FieldRouteOf(word::WdFieldType fieldType, std::u16string_view code) {
  switch (fieldType) {
    case word::WdFieldType::Ref:
    case word::WdFieldType::NoteRef:
      return FieldLinkRoute::CrossReference;
    case word::WdFieldType::PageRef:
      return HasTocBookmark(code) ? FieldLinkRoute::TocEntry : FieldLinkRoute::CrossReference;
    case word::WdFieldType::Hyperlink:
      return FieldLinkRoute::TocEntry;
    default:
      return FieldLinkRoute::None;
  }
}

std::u16string ParseXRefTarget(word::WdFieldType fieldType, std::u16string_view code) {
  const std::u16string c = Lower(code);
  if (fieldType == word::WdFieldType::NoteRef) return NoteRefTarget(c);
  const int32_t p = Find(c, u"pageref", 0);
  if (p >= 0) return PageRefFormTarget(c, p);
  const int32_t r = Find(c, u"ref", 0);
  return r < 0 ? std::u16string() : RefFormTarget(c, r);
}

std::u16string ParseTocTarget(word::WdFieldType fieldType, std::u16string_view code) {
  if (fieldType == word::WdFieldType::Hyperlink) return HyperlinkTocTarget(code);
  return PageRefTocTarget(Lower(code));
}

std::optional<int32_t> RefKeywordPosition(word::WdFieldType fieldType, std::u16string_view code) {
  if (fieldType != word::WdFieldType::Ref && fieldType != word::WdFieldType::PageRef) return std::nullopt;
  const std::u16string c = Lower(code);
  if (Find(c, u"pageref", 0) >= 0) return std::nullopt;
  const int32_t r = Find(c, u"ref", 0);
  if (r < 0) return std::nullopt;
  return r;
}

bool IsPlainRefCode(std::u16string_view code, int32_t refPosition) {
  return HasNoSwitchFrom(Lower(code), refPosition);
}

bool IsPlainTextFrameRefCode(std::u16string_view code) {
  const int32_t r = Find(code, u"REF", 0);
  return r >= 0 && HasNoSwitchFrom(code, r);
}

}  // namespace vlmx
