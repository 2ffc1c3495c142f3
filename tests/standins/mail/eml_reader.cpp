/*
 * Takes a message apart for the tests. ReadEml cuts the text into lines, reads the headers, finds
 * the boundary in the content type and then collects each part up to the next boundary line,
 * decoding its body as base64. Header values stay encoded until a caller passes them to
 * DecodeWords.
 */
#include "eml_reader.h"

#include <algorithm>
#include <sstream>

namespace mail_test {

namespace {

// Only CRLF ends a line; a lone CR or LF stays inside it. A final CRLF adds no empty line, so
// "a\r\nb\r\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Headers up to the first empty line; returns the index after it.
size_t ReadHeaders(const std::vector<std::string>& lines, size_t at,
                   std::multimap<std::string, std::string>& out) {
  std::string name;
  std::string value;
  // A header is stored only when the next one starts or the block ends, because folded lines may
  // still add to its value.
  auto flush = [&] {
    if (!name.empty()) out.emplace(name, value);
    name.clear();
  };
  for (; at < lines.size() && !lines[at].empty(); ++at) {
    const std::string& line = lines[at];
    if (line[0] == ' ' || line[0] == '\t') {
      value += line;
      continue;
    }
    flush();
    const size_t colon = line.find(':');
    name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    value = colon == std::string::npos ? "" : line.substr(colon + 1);
    // For a value that is empty or all spaces the search gives npos, and the erase then clears it.
    value.erase(0, value.find_first_not_of(' '));
  }
  flush();
  return at + 1;
}

std::string BoundaryOf(const std::string& contentType) {
  const size_t at = contentType.find("boundary=\"");
  if (at == std::string::npos) return {};
  const size_t start = at + 10;
  return contentType.substr(start, contentType.find('"', start) - start);
}

}  // namespace

std::string DecodeBase64(const std::string& text) {
  static const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const size_t value = digits.find(c);
    if (value == std::string::npos) continue;
    // Each digit adds six bits and a byte leaves once eight are waiting. "TWFu" has 12 bits after
    // "TW", gives "M" and keeps 4, then gives "a" and "n". Padding and line breaks are not digits
    // and are skipped.
    bits = (bits << 6) | static_cast<uint32_t>(value);
    if ((count += 6) >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

std::string DecodeWords(const std::string& value) {
  std::string out;
  size_t at = 0;
  while (at < value.size()) {
    const size_t start = value.find("=?UTF-8?B?", at);
    if (start == std::string::npos) return out + value.substr(at);
    std::string between = value.substr(at, start - at);
    // Blanks alone between encoded words belong to the folding, not to the text, so they are
    // dropped.
    if (between.find_first_not_of(" \t") != std::string::npos) out += between;
    const size_t end = value.find("?=", start + 10);
    out += DecodeBase64(value.substr(start + 10, end - start - 10));
    at = end + 2;
  }
  return out;
}

Eml ReadEml(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  Eml eml;
  size_t at = ReadHeaders(lines, 0, eml.headers);
  const std::string boundary = BoundaryOf(eml.headers.find("content-type")->second);
  while (at < lines.size() && lines[at] != "--" + boundary) ++at;
  // The closing line has two more dashes after the boundary, so it fails this comparison and ends
  // the loop.
  while (at < lines.size() && lines[at] == "--" + boundary) {
    EmlPart part;
    at = ReadHeaders(lines, at + 1, part.headers);
    std::string encoded;
    // Only the start of the line is compared, so the body stops at a separator as well as at the
    // closing line.
    for (; at < lines.size() && lines[at].rfind("--" + boundary, 0) != 0; ++at) encoded += lines[at];
    part.content = DecodeBase64(encoded);
    eml.parts.push_back(part);
  }
  return eml;
}

}  // namespace mail_test
