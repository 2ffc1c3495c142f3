/*
 * Turns numbers, matrices, names, strings and whole object trees into PDF syntax. The Append
 * functions write onto the end of the caller's string, and the Text functions wrap them around a
 * fresh one. An object tree is walked recursively from depth 0, its leaves going through the same
 * number, name and string writers. The name writers do not refuse a zero byte, so the tree walk
 * tests names with IsWritableName before it calls them.
 */
#include "standins/pdflib/content/content_syntax.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

/// Objects in a property list are shallow; deeper ones are cut rather than followed into a loop.
constexpr int kMaxObjectDepth = 32;

/// Whole numbers below this are written as integers.
constexpr double kLargestInteger = 1e15;

/// The two upper-case hexadecimal digits of each byte, one pair after another.
constexpr std::array<char, 512> MakeHexDigitPairs() {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::array<char, 512> pairs{};
  for (size_t byte = 0; byte < 256; ++byte) {
    // Byte 0x4A (74) puts '4' at index 148 and 'A' at 149.
    pairs[2 * byte] = kHex[byte >> 4];
    pairs[2 * byte + 1] = kHex[byte & 0xF];
  }
  return pairs;
}

bool IsRegularNameByte(unsigned char byte) {
  if (byte < 0x21 || byte > 0x7E) return false;
  // '#' is excluded with the delimiters because it starts an escape inside a name.
  return std::string_view("()<>[]{}/%#").find(static_cast<char>(byte)) == std::string_view::npos;
}

void AppendObject(const ObjectStore& objects, NodeId node, int depth, std::string& out) {
  // The root has depth 0, so levels 0 to 32 are written and anything below becomes null, which
  // also ends a cycle of references.
  if (depth > kMaxObjectDepth) {
    out += "null";
    return;
  }
  const Node& value = objects.At(node);
  switch (value.GetKind()) {
    case Kind::kNull:
      out += "null";
      break;
    case Kind::kInteger:
      out += std::to_string(std::get<int64_t>(value.value));
      break;
    case Kind::kReal:
      out += NumberText(std::get<double>(value.value));
      break;
    case Kind::kBoolean:
      out += std::get<bool>(value.value) ? "true" : "false";
      break;
    case Kind::kName: {
      const std::string_view name = AtomText(std::get<NameValue>(value.value).atom);
      // Here an unwritable name must leave null in its place, so that later array items keep their
      // positions; a dictionary drops the entry instead.
      out += IsWritableName(name) ? NameText(name) : "null";
      break;
    }
    case Kind::kString:
      out += HexStringText(objects.StringOf(node));
      break;
    case Kind::kArray:
      out += "[";
      for (NodeId item : objects.Items(node)) {
        AppendObject(objects, item, depth + 1, out);
        // Without the space, the items 1 and 2 would run together as 12.
        out += " ";
      }
      out += "]";
      break;
    case Kind::kDictionary:
    // A stream gives only its dictionary; its data is not written.
    case Kind::kStream:
      out += "<<";
      for (const DictEntry& entry : objects.Entries(node)) {
        if (!IsWrittenEntry(objects, entry)) continue;
        out += NameText(AtomText(entry.key)) + " ";
        AppendObject(objects, entry.value, depth + 1, out);
        out += " ";
      }
      out += ">>";
      break;
  }
}

}  // namespace

std::string NumberText(double value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

void AppendNumber(std::string& out, double value) {
  // PDF has no syntax for these values.
  if (std::isnan(value) || std::isinf(value)) {
    out += '0';
    return;
  }
  const double rounded = std::round(value);
  // 2.9999995 is within the tolerance and becomes 3. The size limit also keeps the cast to int64_t
  // in range and the digits well inside the buffer.
  if (std::fabs(value - rounded) < 1e-6 && std::fabs(rounded) < kLargestInteger) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(rounded));
    out.append(buffer, written.ptr);
    return;
  }
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
  // A fixed form longer than the 64-character buffer is written as 0.
  if (written.ec != std::errc()) {
    out += '0';
    return;
  }
  // Five decimals guarantee a point, so stripping zeros stops there at the latest: 100.25000
  // becomes 100.25, and 2.000004 goes from 2.00000 to "2.".
  std::string_view text(buffer, written.ptr - buffer);
  while (!text.empty() && text.back() == '0') text.remove_suffix(1);
  // A whole number past the integers keeps its point: as an integer it would not read back.
  const bool keepsPoint = !text.empty() && text.back() == '.' && std::fabs(value) >= kLargestInteger;
  if (!keepsPoint && !text.empty() && text.back() == '.') text.remove_suffix(1);
  // A small negative such as -0.000004 misses the integer tolerance, prints as -0.00000 and is
  // stripped to -0.
  if (text == "-0") text = "0";
  out += text;
  // 1e15 thus ends as 1000000000000000.0.
  if (keepsPoint) out += '0';
}

std::string MatrixText(const Matrix& m) {
  std::string text;
  AppendMatrix(text, m);
  return text;
}

void AppendMatrix(std::string& out, const Matrix& m) {
  for (const double value : {m.a, m.b, m.c, m.d, m.e}) {
    AppendNumber(out, value);
    out += ' ';
  }
  AppendNumber(out, m.f);
}

bool IsWritableName(std::string_view bytes) { return bytes.find('\0') == std::string_view::npos; }

// A null value means the same as an absent entry in PDF, so leaving it out loses nothing. The kind
// is tested before the name is taken from the value, since std::get throws on another alternative.
bool IsWrittenEntry(const ObjectStore& objects, const DictEntry& entry) {
  if (!IsWritableName(AtomText(entry.key))) return false;
  const Node& value = objects.At(entry.value);
  if (value.GetKind() == Kind::kNull) return false;
  return value.GetKind() != Kind::kName || IsWritableName(AtomText(std::get<NameValue>(value.value).atom));
}

std::string NameText(std::string_view bytes) {
  std::string text;
  AppendName(text, bytes);
  return text;
}

// The bytes come without the leading slash: "A B" gives /A#20B, and an empty name gives a lone
// slash.
void AppendName(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.push_back('/');
  for (char c : bytes) {
    // A plain char may be negative, which would index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (IsRegularNameByte(byte)) {
      out.push_back(c);
    } else {
      out += {'#', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
}

std::string HexStringText(std::string_view bytes) {
  std::string text;
  AppendHexString(text, bytes);
  return text;
}

// Sizes the output once and fills it in place: "Hi" adds six characters, <4869>, and empty input
// adds <>. `bytes` must not view `out`, whose storage the resize may move.
void AppendHexString(std::string& out, std::string_view bytes) {
  static constexpr std::array<char, 512> kDigitPairs = MakeHexDigitPairs();
  const size_t start = out.size();
  out.resize(start + 2 * bytes.size() + 2);
  // Taken after the resize, which would invalidate an earlier pointer.
  char* at = out.data() + start;
  *at++ = '<';
  for (char c : bytes) {
    std::memcpy(at, &kDigitPairs[2 * static_cast<unsigned char>(c)], 2);
    at += 2;
  }
  *at = '>';
}

std::string ObjectText(const ObjectStore& objects, NodeId node) {
  std::string out;
  AppendObject(objects, node, 0, out);
  return out;
}

}  // namespace standins::pdflib
