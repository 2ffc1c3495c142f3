#include "standins/layout/adapter/equation_fields.h"

#include <cctype>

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
    return std::move(roles_);
  }

 private:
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
      if (!raisedDepths_.empty()) raisedDepths_.pop_back();
      ++at_;
      return;
    }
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

}  // namespace

std::vector<CodeUnitRole> RolesOfEquationCode(std::u16string_view code) { return CodeScanner(code).Run(); }

bool IsEquationCode(std::u16string_view code) {
  const size_t start = code.find_first_not_of(u' ');
  if (start == std::u16string_view::npos || start + 2 > code.size()) return false;
  const bool named =
      (code[start] == u'E' || code[start] == u'e') && (code[start + 1] == u'Q' || code[start + 1] == u'q');
  return named && (start + 2 == code.size() || code[start + 2] == u' ' || code[start + 2] == u'\\');
}

}  // namespace standins::layout
