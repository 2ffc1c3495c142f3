// Reads an .eml file back as a mail client would: unfolded headers, MIME parts, base64 and
// RFC 2047 words decoded.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace mail_test {

struct EmlPart {
  std::multimap<std::string, std::string> headers;  ///< Names in lower case.
  std::string content;                              ///< Decoded.
};

struct Eml {
  std::multimap<std::string, std::string> headers;
  std::vector<EmlPart> parts;
};

Eml ReadEml(const std::string& text);
std::string DecodeBase64(const std::string& text);
/// A header value with its RFC 2047 words decoded.
std::string DecodeWords(const std::string& value);

}  // namespace mail_test
