// EscapeXml: text made safe for XML character data and quoted attribute values.
#pragma once

#include <string>
#include <string_view>

namespace standins {

/// The text with '&', '<', '>' and '"' written as entity references; other bytes unchanged, so
/// UTF-8 passes through.
inline std::string EscapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace standins
