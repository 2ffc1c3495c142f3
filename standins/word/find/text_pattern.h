// The text of a search: literal characters and Word's special characters ("^p", "^t", "^?",
// "^#", "^$", "^w", "^d", "^g", "^nnn", ...).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standins::word {

/// One element of a search text.
struct PatternToken {
  enum class Kind : uint8_t { Literal, AnyCharacter, Digit, Letter, WhiteSpace, AnyOf };
  Kind kind = Kind::Literal;
  /// Literal: the character; AnyOf: the characters that match.
  std::u16string characters;
  /// Literal: the character's case fold.
  char16_t folded = 0;
};

/// A search text read into tokens.
class TextPattern {
 public:
  TextPattern(std::u16string_view text, bool matchCase);

  bool Empty() const { return tokens_.empty(); }
  /// The length of a match of the pattern at `at` of `text`, or none.
  std::optional<int32_t> MatchAt(std::u16string_view text, size_t at) const;
  /// The first offset from `at` where a match can begin (its first character fits); the
  /// text's size when there is none.
  size_t NextCandidate(std::u16string_view text, size_t at) const;

 private:
  bool Matches(const PatternToken& token, char16_t c) const;

  std::vector<PatternToken> tokens_;
  bool matchCase_;
};

}  // namespace standins::word
