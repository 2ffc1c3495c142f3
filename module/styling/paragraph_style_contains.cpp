/*
 * Judges a paragraph by the style names of its first word: each name is read from Word as a
 * variant, turned into text, lowered and searched, and the second property is read only when the
 * first does not match.
 */
#include "module/styling/paragraph_style_contains.h"

#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/com/variant.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

/// A style value as text: a text as it stands, a style object by its default member (its name).
std::u16string StyleText(const com::Variant& value) {
  if (value.vt == com::VT_BSTR) return com::FromVariant<std::u16string>(value);
  if (value.vt != com::VT_DISPATCH) return {};
  const com::Dispatch style(com::FromVariant<com::Ptr<com::IDispatch>>(value));
  if (!style) return {};
  return style.Get<std::u16string>(com::DISPID_VALUE);
}

void LowerAsciiInPlace(std::u16string& text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
}

// Takes the text by value, so lowering it leaves the caller's string alone. Only `text` is
// lowered, so `word` must already be in lower case: "title" is found in "Subtitle", "Title" is
// not.
bool Contains(std::u16string text, std::u16string_view word) {
  if (text.empty()) return false;
  LowerAsciiInPlace(text);
  return text.find(word) != std::u16string::npos;
}

}  // namespace

bool ParagraphStyleContains(const word::Paragraph* paragraph, std::u16string_view word) {
  if (paragraph == nullptr || !*paragraph) return false;
  const com::Dispatch words(paragraph->Range().Get<com::Ptr<com::IDispatch>>(u"Words"));
  const com::Dispatch first(words.Get<com::Ptr<com::IDispatch>>(u"First"));
  if (Contains(StyleText(first.Get<com::Variant>(u"ParagraphStyle")), word)) return true;
  return Contains(StyleText(first.Get<com::Variant>(u"Style")), word);
}

}  // namespace vlmx
