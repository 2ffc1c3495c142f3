/*
 * Splits a marker run's text into its leading decimal number and the code after it, and recognises
 * the marker font by its name. Nothing here keeps state or reports an error: text that does not
 * fit gives the code None.
 */
#include "module/tagging/pages/marker_run_text.h"

#include <array>
#include <limits>
#include <utility>

namespace vlmx {

namespace {

constexpr std::array<std::pair<char16_t, InlineRunCode>, 10> kCodes{{
    {u'U', InlineRunCode::Underline},
    {u'P', InlineRunCode::Superscript},
    {u'S', InlineRunCode::Strikeout},
    {u'O', InlineRunCode::Outline},
    {u'A', InlineRunCode::RubyText},
    {u'E', InlineRunCode::RubyBase},
    {u'T', InlineRunCode::CharacterStyle},
    {u'R', InlineRunCode::Subscript},
    {u'B', InlineRunCode::ElementBox},
    {u'F', InlineRunCode::NoteReference},
}};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

char16_t ToUpperAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

InlineRunCode CodeOf(std::u16string_view code) {
  // The whole rest after the digits must be one letter, so "12UU" and "12" both give None.
  if (code.size() != 1) return InlineRunCode::None;
  for (const auto& [letter, value] : kCodes)
    if (ToUpperAscii(code.front()) == letter) return value;
  return InlineRunCode::None;
}

bool NeedsNumber(InlineRunCode code) {
  return code == InlineRunCode::ElementBox || code == InlineRunCode::NoteReference;
}

// A number too long for 32 bits names no element or colour; it saturates rather than wraps.
int32_t DecimalValue(std::u16string_view digits) {
  int64_t value = 0;
  for (const char16_t digit : digits) {
    value = value * 10 + (digit - u'0');
    // Checked after each digit, so the value never exceeds 2147483647 before the next
    // multiplication and the 64-bit sum cannot overflow, however long the text.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(value);
}

}  // namespace

MarkerRunText ParseMarkerRunText(std::u16string_view text) {
  size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  MarkerRunText parsed;
  parsed.hasNumber = digits > 0;
  parsed.number = DecimalValue(text.substr(0, digits));
  parsed.code = CodeOf(text.substr(digits));
  // A missing number reads as 0, which would otherwise be taken for element or note link 0.
  if (NeedsNumber(parsed.code) && !parsed.hasNumber) parsed.code = InlineRunCode::None;
  return parsed;
}

bool IsMarkerFontName(std::string_view fontName) {
  return fontName.find(kMarkerFontName) != std::string_view::npos;
}

}  // namespace vlmx
