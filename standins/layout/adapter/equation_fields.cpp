/*
 * Works out what an EQ field draws from its code alone. One scanner walks the code and gives each
 * unit a role, tracking open parentheses to tell shown text from syntax; another walks the same
 * code for the switches that describe a ruby and leaves the texts alone. The two share no state,
 * so a caller that wants both results runs both functions on the same string. Roles are indexed by
 * code unit, which lets the caller map them back to document positions.
 */
#include "standins/layout/adapter/equation_fields.h"

#include <cctype>
#include <iterator>

namespace standins::layout {
namespace {

bool IsLetter(char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'); }
bool IsDigitOrSpace(char16_t unit) { return unit == u' ' || (unit >= u'0' && unit <= u'9'); }
bool IsSyntax(char16_t unit) { return unit == u'\\' || unit == u'(' || unit == u')' || unit == u','; }

class CodeScanner {
 public:
  explicit CodeScanner(std::u16string_view code) : code_(code), roles_(code.size(), CodeUnitRole::Hidden) {}

  std::vector<CodeUnitRole> Run() {
    while (at_ < code_.size()) Step();
    // The roles are moved out, so a scanner is good for one run.
    return std::move(roles_);
  }

 private:
  // Consumes at least one unit on each path, which is what ends the loop in Run. Units it passes
  // over without writing a role stay Hidden.
  void Step() {
    const char16_t unit = code_[at_];
    if (unit == u'\\') return Switch();
    if (unit == u'(') {
      raisedDepths_.push_back(pendingRaise_);
      pendingRaise_ = false;
      ++at_;
      return;
    }
    if (unit == u')') {
      // A closing parenthesis without a partner is passed over, since popping an empty vector is
      // undefined.
      if (!raisedDepths_.empty()) raisedDepths_.pop_back();
      ++at_;
      return;
    }
    // Text outside all parentheses, such as the leading "EQ ", stays hidden, and so does a comma
    // at any depth.
    if (unit == u',' || raisedDepths_.empty()) {
      ++at_;
      return;
    }
    const CodeUnitRole role = Raised() ? CodeUnitRole::Raised : CodeUnitRole::Shown;
    for (; at_ < code_.size() && !IsSyntax(code_[at_]); ++at_) roles_[at_] = role;
  }

  // A switch and its letters, then its numeric argument ("\up 9"), are not shown.
  void Switch() {
    const size_t start = ++at_;
    while (at_ < code_.size() && IsLetter(code_[at_])) ++at_;
    const std::u16string_view name = code_.substr(start, at_ - start);
    if (name == u"up") pendingRaise_ = true;
    while (at_ < code_.size() && IsDigitOrSpace(code_[at_])) ++at_;
  }

  // One raised level anywhere in the nesting is enough, so parentheses nested inside raised text
  // stay raised.
  bool Raised() const {
    for (bool raised : raisedDepths_) {
      if (raised) return true;
    }
    return false;
  }

  std::u16string_view code_;
  std::vector<CodeUnitRole> roles_;
  std::vector<bool> raisedDepths_;
  bool pendingRaise_ = false;
  size_t at_ = 0;
};

// Reads the switches of a code that shape a ruby; their texts are the scanner's.
class RubySwitchReader {
 public:
  explicit RubySwitchReader(std::u16string_view code) : code_(code) {}

  // Jumps from backslash to backslash and ignores what lies between. Both an overstrike and a
  // raise with a number must turn up, in either order; otherwise the alignment, size and font
  // gathered so far are dropped.
  std::optional<EquationRuby> Run() {
    while (at_ < code_.size()) {
      if (code_[at_++] != u'\\') continue;
      if (at_ < code_.size() && code_[at_] == u'*') {
        ++at_;
        FormatSwitch();
      } else {
        NamedSwitch();
      }
    }
    if (!overstrike_ || !raised_) return std::nullopt;
    return ruby_;
  }

 private:
  // \o overlays its texts; \up N raises one by N points.
  void NamedSwitch() {
    const std::u16string name = Lowered(Word(IsLetter));
    if (name == u"o") overstrike_ = true;
    if (name != u"up") return;
    SkipSpaces();
    const std::u16string number = Word(IsDigit);
    // A raise without a number does not count, so it cannot make a ruby by itself.
    if (number.empty()) return;
    ruby_.raise = Number(number);
    raised_ = true;
  }

  // \* jcN (alignment), \* hpsN (reading size in half points), \* "name" (reading font).
  void FormatSwitch() {
    SkipSpaces();
    if (at_ < code_.size() && code_[at_] == u'"') return QuotedFont();
    const std::u16string word = Lowered(Word([](char16_t unit) { return IsLetter(unit) || IsDigit(unit); }));
    // The length test keeps the default for a bare "jc". "jc2" picks the entry at index 2,
    // DistributeSpace.
    if (word.starts_with(u"jc") && word.size() > 2) ruby_.align = AlignOf(Number(word.substr(2)));
    // "hps11" gives 5.5 points.
    if (word.starts_with(u"hps") && word.size() > 3) ruby_.size = Number(word.substr(3)) / 2;
  }

  // Word writes the font as "Font:name"; a bare name is taken as it stands.
  void QuotedFont() {
    // Without a closing quote the font name runs to the end of the code, hence the bounds check
    // before stepping over the quote.
    const size_t open = ++at_;
    while (at_ < code_.size() && code_[at_] != u'"') ++at_;
    std::u16string font(code_.substr(open, at_ - open));
    if (at_ < code_.size()) ++at_;
    constexpr std::u16string_view kFontPrefix = u"Font:";
    // The prefix is compared in lower case but erased from the untouched string, so the font name
    // keeps its case.
    if (Lowered(font.substr(0, kFontPrefix.size())) == u"font:") font.erase(0, kFontPrefix.size());
    ruby_.font = std::move(font);
  }

  static RubyAlign AlignOf(double code) {
    constexpr RubyAlign kByCode[] = {RubyAlign::Center,          RubyAlign::DistributeLetter,
                                     RubyAlign::DistributeSpace, RubyAlign::Left,
                                     RubyAlign::Right,           RubyAlign::RightVertical};
    const auto index = static_cast<size_t>(code);
    return index < std::size(kByCode) ? kByCode[index] : RubyAlign::Center;
  }

  template <typename Predicate>
  std::u16string Word(Predicate belongs) {
    const size_t start = at_;
    while (at_ < code_.size() && belongs(code_[at_])) ++at_;
    return std::u16string(code_.substr(start, at_ - start));
  }

  void SkipSpaces() {
    while (at_ < code_.size() && code_[at_] == u' ') ++at_;
  }

  static bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

  // Stops at the first unit that is not a digit, so "2x" reads as 2 and an empty string as 0.
  static double Number(std::u16string_view digits) {
    double value = 0;
    for (char16_t unit : digits) {
      if (!IsDigit(unit)) break;
      value = value * 10 + (unit - u'0');
    }
    return value;
  }

  static std::u16string Lowered(std::u16string text) {
    for (char16_t& unit : text) {
      if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + (u'a' - u'A'));
    }
    return text;
  }

  std::u16string_view code_;
  size_t at_ = 0;
  EquationRuby ruby_;
  bool overstrike_ = false;
  bool raised_ = false;
};

}  // namespace

std::optional<EquationRuby> RubyOfEquationCode(std::u16string_view code) {
  return RubySwitchReader(code).Run();
}

std::vector<CodeUnitRole> RolesOfEquationCode(std::u16string_view code) { return CodeScanner(code).Run(); }

bool IsEquationCode(std::u16string_view code) {
  const size_t start = code.find_first_not_of(u' ');
  if (start == std::u16string_view::npos || start + 2 > code.size()) return false;
  const bool named =
      (code[start] == u'E' || code[start] == u'e') && (code[start + 1] == u'Q' || code[start + 1] == u'q');
  // The name must end here, so "eq \o(a,b)" passes and "EQUATION" does not.
  return named && (start + 2 == code.size() || code[start + 2] == u' ' || code[start + 2] == u'\\');
}

}  // namespace standins::layout
