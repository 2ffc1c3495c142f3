// Reading the bfchar and bfrange sections of a ToUnicode CMap.
#include <cctype>
#include <optional>
#include <string_view>

#include "standins/pdflib/fonts/font_metrics.h"

namespace standins::pdflib {
namespace {

/// The tokens of a CMap that matter here: hex strings, brackets and keywords.
class CMapReader {
 public:
  // Holds only a view: the CMap text must outlive the reader and the tokens it returns, which are
  // slices of that text.
  explicit CMapReader(std::string_view text) : text_(text) {}

  /// The next token: "<hex>", "[", "]" or a word; empty at the end.
  std::string_view Next() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    if (pos_ >= text_.size()) return {};
    const size_t start = pos_;
    if (text_[pos_] == '<') {
      // Whitespace inside a hex string stays in the token, so <00 41> is one token; an unclosed
      // string runs to the end of the text.
      const size_t end = text_.find('>', pos_);
      pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    } else if (text_[pos_] == '[' || text_[pos_] == ']') {
      ++pos_;
    } else {
      while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) &&
             text_[pos_] != '<' && text_[pos_] != '[' && text_[pos_] != ']') {
        ++pos_;
      }
    }
    return text_.substr(start, pos_ - start);
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

bool IsHex(std::string_view token) { return token.size() >= 2 && token.front() == '<'; }

std::string HexBytes(std::string_view token) {
  std::string bytes;
  int nibble = -1;
  for (char c : token.substr(1, token.size() - 2)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
    const int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
    if (nibble < 0) {
      nibble = value;
    } else {
      bytes.push_back(static_cast<char>(nibble * 16 + value));
      nibble = -1;
    }
  }
  // An odd last digit counts as if a 0 followed it, as in PDF hex strings: <414> gives the bytes
  // 0x41 0x40.
  if (nibble >= 0) bytes.push_back(static_cast<char>(nibble * 16));
  return bytes;
}

// Bytes are read high first, so <0141> gives 0x141. The digit count is lost: <41> and <0041> are
// the same code.
uint32_t CodeOf(std::string_view token) {
  uint32_t code = 0;
  for (char byte : HexBytes(token)) code = (code << 8) | static_cast<uint8_t>(byte);
  return code;
}

// Pairs bytes big-endian into UTF-16 units; a character beyond U+FFFF arrives as a surrogate pair
// and takes two units. A lone last byte is dropped.
std::u16string Utf16Of(std::string_view token) {
  const std::string bytes = HexBytes(token);
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(
        static_cast<char16_t>((static_cast<uint8_t>(bytes[i]) << 8) | static_cast<uint8_t>(bytes[i + 1])));
  }
  return text;
}

/// A range's destination for the n-th code: the last unit counts up.
std::u16string Shifted(std::u16string text, uint32_t offset) {
  // With base <0041>, offset 2 gives U+0043; in longer text, such as the letters of a ligature,
  // the units before the last stay as they are.
  if (!text.empty()) text.back() = static_cast<char16_t>(text.back() + offset);
  return text;
}

/// No real CMap maps more codes than a two-byte code space holds.
constexpr uint32_t kMaxRange = 0x10000;

void ReadChars(CMapReader& reader, std::unordered_map<uint32_t, std::u16string>& map) {
  // The first token that is not a hex string, normally endbfchar, ends the section and is
  // consumed. A code seen twice keeps its later text.
  for (std::string_view source = reader.Next(); IsHex(source); source = reader.Next()) {
    const std::string_view target = reader.Next();
    if (IsHex(target)) map[CodeOf(source)] = Utf16Of(target);
  }
}

void ReadRanges(CMapReader& reader, std::unordered_map<uint32_t, std::u16string>& map) {
  for (std::string_view low = reader.Next(); IsHex(low); low = reader.Next()) {
    const uint32_t first = CodeOf(low);
    const uint32_t last = CodeOf(reader.Next());
    const std::string_view target = reader.Next();
    if (last < first || last - first > kMaxRange) continue;
    if (target == "[") {
      // In the array form each code takes its own text: <05> <06> [<0041> <0062>] maps 5 to A and
      // 6 to b. The closing bracket ends the loop.
      uint32_t code = first;
      for (std::string_view item = reader.Next(); IsHex(item); item = reader.Next())
        map[code++] = Utf16Of(item);
    } else if (IsHex(target)) {
      const std::u16string base = Utf16Of(target);
      for (uint32_t code = first; code <= last; ++code) map[code] = Shifted(base, code - first);
    }
  }
}

}  // namespace

void ParseToUnicode(const std::string& cmap, std::unordered_map<uint32_t, std::u16string>& map) {
  CMapReader reader(cmap);
  // Tokens outside the two kinds of section are passed over, including the codespace range and the
  // count before each section. Entries already in `map` stay unless a section redefines their
  // code.
  for (std::string_view token = reader.Next(); !token.empty(); token = reader.Next()) {
    if (token == "beginbfchar") ReadChars(reader, map);
    if (token == "beginbfrange") ReadRanges(reader, map);
  }
}

}  // namespace standins::pdflib
