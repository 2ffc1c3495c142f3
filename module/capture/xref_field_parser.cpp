/*
 * Finds the bookmark name in a Word field code by substring searches on a copy in one letter case.
 * ParseXRefField reads the field's type and code over COM and hands the text to one of two
 * parsers, which work on plain strings and need no Word. Each parser locates a keyword, cuts the
 * name at a quote, blank or switch, and trims it. An empty result means that no bookmark was
 * found.
 */
#include "module/capture/xref_field_parser.h"

#include <algorithm>

#include "platform/win/char_classes.h"

namespace vlmx {

namespace {

constexpr size_t kNone = std::u16string::npos;
/// The bookmark starts after "ref" and one blank.
constexpr size_t kAfterRefKeyword = 4;
/// Index of the last letter of "pageref" from its start.
constexpr size_t kPageRefLastLetter = 6;

// Maps ASCII letters only and keeps the length, so indexes found in the mapped copy also fit the
// field code.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

std::u16string Mapped(std::u16string_view text, char16_t (*map)(char16_t)) {
  std::u16string out(text);
  std::transform(out.begin(), out.end(), out.begin(), map);
  return out;
}

std::u16string_view TrimStart(std::u16string_view text) {
  while (!text.empty() && win::iswspace(text.front())) text.remove_prefix(1);
  return text;
}

std::u16string Trim(std::u16string_view text) {
  text = TrimStart(text);
  while (!text.empty() && win::iswspace(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

/// The characters from a to b (b excluded), clamped to the text; empty for a negative length.
std::u16string_view Between(std::u16string_view text, size_t a, size_t b) {
  // A failed search passes kNone, the largest size_t, as b; the clamp turns it into "up to the
  // end". The next test also catches an a beyond the text, where substr would throw.
  b = std::min(b, text.size());
  if (a >= b) return {};
  return text.substr(a, b - a);
}

/// Cuts a name before a part found at an index above 0.
std::u16string_view CutBefore(std::u16string_view name, std::u16string_view part) {
  const size_t at = name.find(part);
  // A part at index 0 leaves the name whole, where a cut would leave nothing.
  return at != kNone && at > 0 ? name.substr(0, at) : name;
}

/// The name from `start` to the "\h" switch after `from`, or to the end.
std::u16string_view UpToHyperlinkSwitch(std::u16string_view code, size_t start, size_t from) {
  return Between(code, start, code.find(u"\\h", from));
}

// Takes the quoted name, or without quotes the word after the keyword. In "pageref _ref12 \h"
// start is 6, the search for the closing blank begins at 8 to skip the one at 7, and finds 14; the
// characters 7 to 13 trim to "_ref12".
std::u16string PageReferenceName(std::u16string_view code, size_t pageRef) {
  const size_t quote = code.find(u'"', pageRef);
  const char16_t delimiter = quote != kNone ? u'"' : u' ';
  const size_t start = quote != kNone ? quote : pageRef + kPageRefLastLetter;
  return Trim(Between(code, start + 1, code.find(delimiter, start + 2)));
}

std::u16string TextReferenceName(std::u16string_view code) {
  // Tested first, because "pageref" also contains "ref".
  if (const size_t pageRef = code.find(u"pageref"); pageRef != kNone) return PageReferenceName(code, pageRef);
  const size_t ref = code.find(u"ref");
  if (ref == kNone) return {};
  std::u16string_view name = UpToHyperlinkSwitch(code, ref + kAfterRefKeyword, ref);
  // Removes other switches that stand before "\h" or at the end of the code.
  name = CutBefore(CutBefore(name, u"\\p"), u"\\");
  return Trim(name);
}

// The first "ref" is the end of "pageref": in "pageref _toc5 \h" it lies at 4, so the name starts
// at 8 and ends before the switch at 14.
std::u16string TocPageReferenceName(std::u16string_view code) {
  const size_t ref = code.find(u"ref");
  if (ref == kNone) return {};
  return Trim(UpToHyperlinkSwitch(code, ref + kAfterRefKeyword, ref));
}

// The underscore keeps the search from matching the "ref" inside "noteref", and the name starts at
// the match itself, so no offset is added.
std::u16string NoteReferenceName(std::u16string_view code) {
  const size_t start = code.find(u"_ref");
  if (start == kNone) return {};
  return Trim(CutBefore(UpToHyperlinkSwitch(code, start, start), u"\\"));
}

std::u16string CodeText(const com::Dispatch& field) {
  const com::Dispatch code(field.Get<com::Ptr<com::IDispatch>>(u"Code"));
  return code.Get<std::u16string>(u"Text");
}

/// Whether Word lists a hyperlink at the field's result, which it selects for the test.
bool ResultHoldsAHyperlink(const com::Dispatch& document, const com::Dispatch& field) {
  // The count below is read from the active window's selection, so the result has to be selected
  // first.
  com::Dispatch(field.Get<com::Ptr<com::IDispatch>>(u"Result")).Call(u"Select");
  const com::Dispatch window(document.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
  const com::Dispatch selection(window.Get<com::Ptr<com::IDispatch>>(u"Selection"));
  return com::Dispatch(selection.Get<com::Ptr<com::IDispatch>>(u"Hyperlinks")).Get<int32_t>(u"Count") >= 1;
}

}  // namespace

std::u16string ParseReferenceFieldCode(word::WdFieldType fieldType, std::u16string_view code) {
  const std::u16string lower = Mapped(code, Lower);
  switch (fieldType) {
    case word::WdFieldType::PageRef:
      return lower.find(u"_toc") != kNone ? TocPageReferenceName(lower) : TextReferenceName(lower);
    case word::WdFieldType::Ref:
      return TextReferenceName(lower);
    case word::WdFieldType::NoteRef:
      return NoteReferenceName(lower);
    default:
      return {};
  }
}

std::u16string ParseTocHyperlinkCode(std::u16string_view code, bool* isTocHyperlink) {
  *isTocHyperlink = false;
  // The switch and bookmark are searched in upper case from here on. HYPERLINK \l "_Toc12" has the
  // switch at 10, the bookmark at 14 and the closing quote at 20, which gives _TOC12.
  const std::u16string upper = Mapped(TrimStart(code), Upper);
  if (!upper.starts_with(u"HYPERLINK")) return {};
  const size_t bookmarkSwitch = upper.find(u"\\L");
  if (bookmarkSwitch == kNone) return {};
  const size_t toc = upper.find(u"_TOC", bookmarkSwitch);
  if (toc == kNone) return {};
  *isTocHyperlink = true;
  // Without a closing quote the name is empty, yet the flag stays true.
  const size_t quote = upper.find(u'"', toc);
  return quote == kNone ? std::u16string() : Trim(Between(upper, toc, quote));
}

std::u16string ParseXRefField(const com::Dispatch& document, const com::Dispatch& field,
                              bool* isTocHyperlink) {
  *isTocHyperlink = false;
  const auto type = field.Get<word::WdFieldType>(u"Type");
  if (type == word::WdFieldType::Hyperlink) {
    if (ResultHoldsAHyperlink(document, field)) return {};
    return ParseTocHyperlinkCode(CodeText(field), isTocHyperlink);
  }
  // Other types leave before their code is read.
  if (type != word::WdFieldType::PageRef && type != word::WdFieldType::Ref &&
      type != word::WdFieldType::NoteRef)
    return {};
  return ParseReferenceFieldCode(type, CodeText(field));
}

}  // namespace vlmx
