/*
 * Compiles a search text into tokens once, then tests them against document text at given offsets.
 * The constructor reads plain characters and "^" codes into the token list, which stays fixed
 * afterwards. NextCandidate skips to an offset where the first token can fit, and MatchAt then
 * tests the whole pattern there. Literals carry their case fold from the start, so a comparison
 * that ignores case has to fold only the text side.
 */
#include "standins/word/find/text_pattern.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "standins/document/model/inline.h"

namespace standins::word {
namespace {

using Kind = PatternToken::Kind;

// Folds one UTF-16 unit to exactly one unit, so folding never changes a match's length: "ß" stays
// one character and does not become "ss". Pattern and text must both go through this function for
// their folds to compare equal.
char16_t Folded(char16_t c) {
  // ASCII folds by letter case alone; the rest asks ICU.
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
  return static_cast<char16_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT));
}

PatternToken Literal(char16_t c) { return {Kind::Literal, std::u16string(1, c), Folded(c)}; }
PatternToken AnyOf(std::u16string characters) { return {Kind::AnyOf, std::move(characters)}; }

/// The token of "^x"; none for a code Word does not know.
std::optional<PatternToken> SpecialToken(char16_t code) {
  switch (code) {
    case u'p':
      return Literal(document::kParagraphMarkChar);
    case u't':
      return Literal(u'\t');
    case u'l':
      return Literal(document::kLineBreakChar);
    case u'm':
      return Literal(document::kPageBreakChar);
    case u'n':
      return Literal(document::kColumnBreakChar);
    case u'd':
      return Literal(document::kFieldBeginChar);
    case u'f':
    case u'e':
    case u'2':
      return Literal(document::kNoteChar);
    case u'g':
    case u'1':
      return Literal(document::kInlineShapeChar);
    case u'a':
      return Literal(document::kCellMarkChar);
    case u's':
      return Literal(u'\u00A0');
    case u'~':
      return Literal(document::kNonBreakingHyphenChar);
    case u'-':
      return Literal(document::kSoftHyphenChar);
    case u'+':
      return Literal(u'\u2014');
    case u'=':
      return Literal(u'\u2013');
    case u'^':
      return Literal(u'^');
    case u'?':
      return PatternToken{Kind::AnyCharacter, {}};
    case u'#':
      return PatternToken{Kind::Digit, {}};
    case u'$':
      return PatternToken{Kind::Letter, {}};
    case u'w':
      return PatternToken{Kind::WhiteSpace, {}};
    case u'b':
      return AnyOf(std::u16string{document::kPageBreakChar});
    default:
      return std::nullopt;
  }
}

/// Whether a character takes part in case mappings, as the source or the target of one.
bool IsCased(char16_t c) { return u_hasBinaryProperty(c, UCHAR_CASE_SENSITIVE) != 0; }

bool IsWhiteSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }

}  // namespace

TextPattern::TextPattern(std::u16string_view text, bool matchCase) : matchCase_(matchCase) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A caret that ends the text has no code after it and stands for itself.
    if (text[i] != u'^' || i + 1 >= text.size()) {
      tokens_.push_back(Literal(text[i]));
      continue;
    }
    // "^nnn": a character by its decimal code.
    size_t digits = 0;
    while (digits < 5 && i + 1 + digits < text.size() && text[i + 1 + digits] >= u'0' &&
           text[i + 1 + digits] <= u'9') {
      ++digits;
    }
    // Two or more digits make a character code, so this test must come before SpecialToken: "^13"
    // is character 13, not "^1" followed by "3". A lone digit falls through, which keeps "^1" and
    // "^2" as special characters.
    if (digits >= 2) {
      char32_t code = 0;
      for (size_t d = 0; d < digits; ++d) code = code * 10 + (text[i + 1 + d] - u'0');
      tokens_.push_back(Literal(static_cast<char16_t>(code)));
      i += digits;
      continue;
    }
    const std::optional<PatternToken> special = SpecialToken(text[i + 1]);
    // An unknown code drops the caret and searches for the character itself, so "^z" finds "z".
    tokens_.push_back(special ? *special : Literal(text[i + 1]));
    ++i;
  }
}

bool TextPattern::Matches(const PatternToken& token, char16_t c) const {
  switch (token.kind) {
    case Kind::Literal:
      return matchCase_ ? token.characters[0] == c : token.folded == Folded(c);
    case Kind::AnyCharacter:
      return c != document::kParagraphMarkChar;
    case Kind::Digit:
      return c >= u'0' && c <= u'9';
    case Kind::Letter:
      return u_isalpha(c) != 0;
    case Kind::WhiteSpace:
      return IsWhiteSpace(c);
    case Kind::AnyOf:
      return token.characters.find(c) != std::u16string::npos;
  }
  return false;
}

std::optional<int32_t> TextPattern::MatchAt(std::u16string_view text, size_t at) const {
  size_t position = at;
  for (const PatternToken& token : tokens_) {
    if (position >= text.size() || !Matches(token, text[position])) return std::nullopt;
    ++position;
    // One white-space token takes the whole run: "^w" against three spaces gives a length of 3,
    // more than the number of tokens.
    if (token.kind == Kind::WhiteSpace) {
      while (position < text.size() && IsWhiteSpace(text[position])) ++position;
    }
  }
  // An empty pattern gets here without reading any text and matches with length 0.
  return static_cast<int32_t>(position - at);
}

size_t TextPattern::NextCandidate(std::u16string_view text, size_t at) const {
  if (at >= text.size()) return text.size();
  // A first token that is not a literal returns `at` untested, so a candidate is only a place to
  // try and MatchAt must still confirm it.
  if (tokens_.empty() || tokens_.front().kind != Kind::Literal) return at;
  const PatternToken& first = tokens_.front();
  // A character without case is only ever matched by itself.
  if (matchCase_ || !IsCased(first.characters[0]))
    return std::min(text.find(first.characters[0], at), text.size());
  while (at < text.size() && !Matches(first, text[at])) ++at;
  return at;
}

}  // namespace standins::word
