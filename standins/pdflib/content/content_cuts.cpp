#include "standins/pdflib/content/content_cuts.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace standins::pdflib {
namespace {

/// How the tokenizer classes a byte.
enum class ByteClass : uint8_t { kRegular, kWhiteSpace, kDelimiter };

constexpr std::array<ByteClass, 256> MakeByteClasses() {
  std::array<ByteClass, 256> classes{};
  for (const unsigned char c : std::string_view("\0\t\n\f\r ", 6)) classes[c] = ByteClass::kWhiteSpace;
  for (const unsigned char c : std::string_view("()<>[]{}/%")) classes[c] = ByteClass::kDelimiter;
  return classes;
}

constexpr std::array<ByteClass, 256> kByteClasses = MakeByteClasses();

ByteClass ClassOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }
bool IsWhiteSpace(char c) { return ClassOf(c) == ByteClass::kWhiteSpace; }
bool IsRegular(char c) { return ClassOf(c) == ByteClass::kRegular; }

/// Walks a stream token by token as the tokenizer splits it, keeping count of the open arrays
/// and dictionaries; it need not tell tokens apart, only where each ends.
class TokenWalk {
 public:
  explicit TokenWalk(std::string_view data) : data_(data) {}

  bool AtEnd() const { return at_ >= data_.size(); }
  size_t At() const { return at_; }
  /// Whether the walk stands at the start of a line, outside every array and dictionary.
  bool AtTopLevelLineStart() const { return at_ > 0 && data_[at_ - 1] == '\n' && depth_ == 0; }

  /// Moves past the token or white space at the walk's place; false at what it cannot follow.
  bool Step() {
    const char c = data_[at_];
    if (IsWhiteSpace(c)) {
      ++at_;
      return true;
    }
    switch (c) {
      case '(':
        SkipLiteralString();
        return true;
      case '<':
        if (Next() == '<') return Open(2);
        SkipPast('>');
        return true;
      case '>':
        return Next() == '>' && Close(2);
      case '[':
        return Open(1);
      case ']':
        return Close(1);
      case '%':
        SkipComment();
        return true;
      case '/':
        ++at_;
        SkipRegular();
        return true;
      default:
        // Braces, a stray parenthesis, and inline image data, which only the tokenizer can end.
        return IsRegular(c) && SkipWordUnlessInlineImage();
    }
  }

 private:
  char Next() const { return at_ + 1 < data_.size() ? data_[at_ + 1] : '\0'; }

  bool Open(size_t width) {
    ++depth_;
    at_ += width;
    return true;
  }

  bool Close(size_t width) {
    if (depth_ == 0) return false;
    --depth_;
    at_ += width;
    return true;
  }

  void SkipRegular() {
    while (!AtEnd() && IsRegular(data_[at_])) ++at_;
  }

  bool SkipWordUnlessInlineImage() {
    const size_t start = at_;
    SkipRegular();
    return data_.substr(start, at_ - start) != "ID";
  }

  /// A string in parentheses: balanced ones belong to it, and a backslash escapes the next byte.
  void SkipLiteralString() {
    int open = 0;
    for (; !AtEnd(); ++at_) {
      const char c = data_[at_];
      if (c == '\\') {
        ++at_;
      } else if (c == '(') {
        ++open;
      } else if (c == ')' && --open == 0) {
        ++at_;
        return;
      }
    }
  }

  void SkipPast(char end) {
    const size_t found = data_.find(end, at_ + 1);
    at_ = found == std::string_view::npos ? data_.size() : found + 1;
  }

  void SkipComment() {
    const size_t found = data_.find_first_of("\r\n", at_);
    at_ = found == std::string_view::npos ? data_.size() : found;
  }

  std::string_view data_;
  size_t at_ = 0;
  size_t depth_ = 0;
};

}  // namespace

std::vector<size_t> ContentCuts(std::string_view data, size_t pieceBytes, size_t pieces) {
  const size_t count = std::min(pieces, data.size() / std::max<size_t>(pieceBytes, 1));
  if (count < 2) return {};
  const size_t share = data.size() / count;
  std::vector<size_t> cuts;
  TokenWalk walk(data);
  while (!walk.AtEnd()) {
    if (!walk.Step()) return {};
    if (cuts.size() + 1 >= count || walk.AtEnd() || !walk.AtTopLevelLineStart()) continue;
    const size_t earliest = cuts.empty() ? pieceBytes : cuts.back() + pieceBytes;
    if (walk.At() >= std::max(share * (cuts.size() + 1), earliest)) cuts.push_back(walk.At());
  }
  return cuts;
}

}  // namespace standins::pdflib
