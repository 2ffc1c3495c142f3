#include "standins/pdflib/content/simple_content_reader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standins::pdflib {
namespace {

/// How a byte starts or ends a token.
enum class ByteClass : uint8_t { kRegular, kWhiteSpace, kDelimiter, kUnread };

constexpr std::array<ByteClass, 256> MakeByteClasses() {
  std::array<ByteClass, 256> classes{};
  for (const unsigned char c : std::string_view("\t\n\f\r ")) classes[c] = ByteClass::kWhiteSpace;
  for (const unsigned char c : std::string_view("()<>[]{}/%")) classes[c] = ByteClass::kDelimiter;
  // qpdf reads a zero byte as white space; content holding one is left to it.
  classes[0] = ByteClass::kUnread;
  return classes;
}

constexpr std::array<ByteClass, 256> kByteClasses = MakeByteClasses();

ByteClass ClassOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }
bool IsRegular(char c) { return ClassOf(c) == ByteClass::kRegular; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Marks a byte that is no hexadecimal digit in `kHexValues`.
constexpr uint8_t kNotHex = 0xFF;

constexpr std::array<uint8_t, 256> MakeHexValues() {
  std::array<uint8_t, 256> values{};
  values.fill(kNotHex);
  for (int digit = 0; digit < 10; ++digit) values['0' + digit] = static_cast<uint8_t>(digit);
  for (int digit = 0; digit < 6; ++digit) {
    values['A' + digit] = static_cast<uint8_t>(10 + digit);
    values['a' + digit] = static_cast<uint8_t>(10 + digit);
  }
  return values;
}

/// The value of each byte as a hexadecimal digit, or kNotHex.
constexpr std::array<uint8_t, 256> kHexValues = MakeHexValues();

uint8_t HexValue(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

/// One token as qpdf's tokenizer types it; `text` is a word's or number's spelling, a name's
/// bytes after the slash, or a string's decoded bytes.
struct Token {
  enum class Type : uint8_t {
    kEnd,
    kWord,
    kInteger,
    kReal,
    kName,
    kString,
    kBoolean,
    kArrayOpen,
    kArrayClose,
    kDictionaryOpen,
    kDictionaryClose,
    kUnread
  };
  Type type = Type::kUnread;
  std::string_view text;
  std::string decoded;
};

/// Splits content into tokens.
class SimpleTokenizer {
 public:
  explicit SimpleTokenizer(std::string_view data) : data_(data) {}

  Token Next() {
    SkipWhiteSpace();
    if (at_ >= data_.size()) return {Token::Type::kEnd, {}, {}};
    const char c = data_[at_];
    switch (c) {
      case '[':
        ++at_;
        return {Token::Type::kArrayOpen, {}, {}};
      case ']':
        ++at_;
        return {Token::Type::kArrayClose, {}, {}};
      case '<':
        if (Peek(1) == '<') {
          at_ += 2;
          return {Token::Type::kDictionaryOpen, {}, {}};
        }
        return HexString();
      case '>':
        if (Peek(1) != '>') return Unread();
        at_ += 2;
        return {Token::Type::kDictionaryClose, {}, {}};
      case '(':
        return LiteralString();
      case '/':
        return Name();
      default:
        if (!IsRegular(c)) return Unread();
        return Regular();
    }
  }

 private:
  static Token Unread() { return {Token::Type::kUnread, {}, {}}; }
  char Peek(size_t ahead) const { return at_ + ahead < data_.size() ? data_[at_ + ahead] : '\0'; }

  void SkipWhiteSpace() {
    while (at_ < data_.size() && ClassOf(data_[at_]) == ByteClass::kWhiteSpace) ++at_;
  }

  /// The regular bytes from the place on.
  std::string_view RegularRun() {
    const size_t begin = at_;
    while (at_ < data_.size() && IsRegular(data_[at_])) ++at_;
    return data_.substr(begin, at_ - begin);
  }

  Token Name() {
    ++at_;
    const std::string_view bytes = RegularRun();
    // An empty name and one with escapes are left to qpdf.
    if (bytes.empty() || bytes.find('#') != std::string_view::npos) return Unread();
    return {Token::Type::kName, bytes, {}};
  }

  /// A word, number or boolean. A run that starts like a number and is not a plain one (a sign
  /// alone, an exponent, a second point) is left to qpdf, which reads some such as words.
  Token Regular() {
    const std::string_view run = RegularRun();
    const char first = run.front();
    if (first == '+' || first == '-' || first == '.' || IsDigit(first)) return Number(run);
    if (run == "true" || run == "false") return {Token::Type::kBoolean, run, {}};
    if (run == "null") return Unread();
    return {Token::Type::kWord, run, {}};
  }

  static Token Number(std::string_view run) {
    if (run.front() == '+') return Unread();
    const std::string_view unsigned_ = run.front() == '-' ? run.substr(1) : run;
    size_t digits = 0;
    size_t points = 0;
    for (const char c : unsigned_) {
      if (IsDigit(c)) {
        ++digits;
      } else if (c == '.') {
        ++points;
      } else {
        return Unread();
      }
    }
    if (digits == 0 || points > 1) return Unread();
    return {points == 0 ? Token::Type::kInteger : Token::Type::kReal, run, {}};
  }

  /// A string of hexadecimal digits in pairs, without white space.
  Token HexString() {
    ++at_;
    const size_t close = data_.find('>', at_);
    if (close == std::string_view::npos || (close - at_) % 2 != 0) return Unread();
    std::string bytes((close - at_) / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
      const uint8_t high = HexValue(data_[at_ + 2 * i]);
      const uint8_t low = HexValue(data_[at_ + 2 * i + 1]);
      if (high == kNotHex || low == kNotHex) return Unread();
      bytes[i] = static_cast<char>((high << 4) | low);
    }
    at_ = close + 1;
    return {Token::Type::kString, {}, std::move(bytes)};
  }

  /// A literal string without escapes, nested parentheses or carriage returns, whose bytes are
  /// its text.
  Token LiteralString() {
    const size_t begin = ++at_;
    while (at_ < data_.size()) {
      const char c = data_[at_];
      if (c == ')') break;
      if (c == '\\' || c == '(' || c == '\r') return Unread();
      ++at_;
    }
    if (at_ >= data_.size()) return Unread();
    Token token{Token::Type::kString, {}, std::string(data_.substr(begin, at_ - begin))};
    ++at_;
    return token;
  }

  std::string_view data_;
  size_t at_ = 0;
};

/// An integer's value; none when it is out of range.
std::optional<long long> IntegerOf(std::string_view digits) {
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

/// Reads the operators of simple content into a list, as PlainContentReader does from qpdf's
/// tokens.
class SimpleContentReader {
 public:
  SimpleContentReader(std::string_view data, OperatorList& list) : tokens_(data), list_(list) {}

  bool Run() {
    while (true) {
      Token token = tokens_.Next();
      switch (token.type) {
        case Token::Type::kEnd:
          return true;
        case Token::Type::kWord:
          // Inline image data only qpdf's tokenizer can end.
          if (token.text == "ID") return false;
          list_.AddOperator(std::string(token.text));
          break;
        case Token::Type::kArrayOpen:
          if (!ReadArray()) return false;
          break;
        case Token::Type::kDictionaryOpen:
          if (!ReadDictionary()) return false;
          break;
        default:
          if (std::optional<ContentOperand> scalar = Scalar(std::move(token))) {
            list_.AddOperand(std::move(*scalar));
            break;
          }
          return false;
      }
    }
  }

 private:
  /// An array of numbers and strings, as text shows hold.
  bool ReadArray() {
    std::vector<ContentOperand> items;
    while (true) {
      Token token = tokens_.Next();
      if (token.type == Token::Type::kArrayClose) {
        list_.AddOperand(ContentOperand::Array(std::move(items)));
        return true;
      }
      if (token.type == Token::Type::kName) return false;
      std::optional<ContentOperand> item = Scalar(std::move(token));
      if (!item) return false;
      items.push_back(std::move(*item));
    }
  }

  /// A dictionary of names, scalars other than null and arrays of them, as property lists hold.
  bool ReadDictionary() {
    QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
    while (true) {
      const Token key = tokens_.Next();
      if (key.type == Token::Type::kDictionaryClose) {
        list_.AddOperand(ContentOperand::FromObject(std::move(dictionary)));
        return true;
      }
      if (key.type != Token::Type::kName) return false;
      const std::string keyName = "/" + std::string(key.text);
      if (dictionary.hasKey(keyName)) return false;
      std::optional<QPDFObjectHandle> value = ValueObject(tokens_.Next());
      if (!value) return false;
      dictionary.replaceKey(keyName, std::move(*value));
    }
  }

  /// A dictionary value: a scalar or an array of scalars; none for any other.
  std::optional<QPDFObjectHandle> ValueObject(Token token) {
    if (token.type != Token::Type::kArrayOpen) return ScalarObject(std::move(token));
    std::vector<QPDFObjectHandle> items;
    while (true) {
      Token item = tokens_.Next();
      if (item.type == Token::Type::kArrayClose) return QPDFObjectHandle::newArray(items);
      std::optional<QPDFObjectHandle> scalar = ScalarObject(std::move(item));
      if (!scalar) return std::nullopt;
      items.push_back(std::move(*scalar));
    }
  }

  static std::optional<ContentOperand> Scalar(Token token) {
    switch (token.type) {
      case Token::Type::kInteger:
        if (std::optional<long long> value = IntegerOf(token.text)) return ContentOperand::Integer(*value);
        return std::nullopt;
      case Token::Type::kReal:
        return ContentOperand::Real(std::string(token.text));
      case Token::Type::kName:
        return ContentOperand::Name(std::string(token.text));
      case Token::Type::kString:
        return ContentOperand::String(std::move(token.decoded));
      case Token::Type::kBoolean:
        return ContentOperand::Boolean(token.text == "true");
      default:
        return std::nullopt;
    }
  }

  static std::optional<QPDFObjectHandle> ScalarObject(Token token) {
    switch (token.type) {
      case Token::Type::kInteger:
        if (std::optional<long long> value = IntegerOf(token.text))
          return QPDFObjectHandle::newInteger(*value);
        return std::nullopt;
      case Token::Type::kReal:
        return QPDFObjectHandle::newReal(std::string(token.text));
      case Token::Type::kName:
        return QPDFObjectHandle::newName("/" + std::string(token.text));
      case Token::Type::kString:
        return QPDFObjectHandle::newString(token.decoded);
      case Token::Type::kBoolean:
        return QPDFObjectHandle::newBool(token.text == "true");
      default:
        return std::nullopt;
    }
  }

  SimpleTokenizer tokens_;
  OperatorList& list_;
};

}  // namespace

bool ReadSimpleContent(std::string_view data, OperatorList& list) {
  return SimpleContentReader(data, list).Run();
}

}  // namespace standins::pdflib
