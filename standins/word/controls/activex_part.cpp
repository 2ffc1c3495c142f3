/*
 * Converts a control's property bag to and from ActiveX part XML, and raw bytes to and from the
 * hexadecimal text that a bag can hold. Writing and parsing share the same element names,
 * attribute names and persistence mode, so a change to one side must be made on the other. Parsing
 * reports unusable input as an empty optional and never as a half-filled bag. The hex pair lets
 * binary data such as pictures travel as ordinary string values.
 */
#include "standins/word/controls/activex_part.h"

#include <pugixml.hpp>

#include "platform/win/text.h"
#include "standins/document/package/xml_part.h"

namespace standins::word {
namespace {

constexpr char kActiveXNamespace[] = "http://schemas.microsoft.com/office/2006/activeX";
constexpr char kRelationshipsNamespace[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char kPropertyBag[] = "persistPropertyBag";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Accepts both letter cases, though HexOfBytes writes capitals only. The -1 lies outside 0 to 15,
// so callers can test for a bad digit with a sign check.
int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

}  // namespace

std::string SerialiseActiveXPart(const ControlProperties& properties) {
  pugi::xml_document tree;
  pugi::xml_node declaration = tree.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  declaration.append_attribute("standalone").set_value("no");
  pugi::xml_node root = tree.append_child("ax:ocx");
  root.append_attribute("xmlns:ax").set_value(kActiveXNamespace);
  root.append_attribute("xmlns:r").set_value(kRelationshipsNamespace);
  root.append_attribute("ax:classid")
      .set_value(win::Utf16ToUtf8(com::GuidToString(properties.classId)).c_str());
  root.append_attribute("ax:persistence").set_value(kPropertyBag);
  // The map iterates in name order, so equal properties give the same sequence of entries whatever
  // order they were set in.
  for (const auto& [name, value] : properties.values) {
    pugi::xml_node entry = root.append_child("ax:ocxPr");
    entry.append_attribute("ax:name").set_value(win::Utf16ToUtf8(name).c_str());
    entry.append_attribute("ax:value").set_value(win::Utf16ToUtf8(value).c_str());
  }
  return document::SerializedXmlPart(tree);
}

std::optional<ControlProperties> ParseActiveXPart(std::string_view xml) {
  pugi::xml_document tree;
  // No document type is read and no entity beyond XML's own is expanded.
  if (!tree.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype))
    return std::nullopt;
  const pugi::xml_node root = tree.document_element();
  // Names are compared as written, prefix included: a part that binds another prefix to the same
  // namespace is refused. Pugixml gives empty text for a missing attribute, so a part without a
  // persistence mode fails here too.
  if (std::string_view(root.name()) != "ax:ocx" ||
      std::string_view(root.attribute("ax:persistence").value()) != kPropertyBag)
    return std::nullopt;
  const std::optional<com::GUID> classId =
      com::ParseGuid(win::Utf8ToUtf16(root.attribute("ax:classid").value()));
  if (!classId) return std::nullopt;
  // Entries are assigned by name, so the last of several with the same name wins.
  ControlProperties properties{*classId, {}};
  for (const pugi::xml_node& entry : root.children("ax:ocxPr"))
    properties.values[win::Utf8ToUtf16(entry.attribute("ax:name").value())] =
        win::Utf8ToUtf16(entry.attribute("ax:value").value());
  return properties;
}

std::u16string HexOfBytes(std::string_view bytes) {
  std::u16string hex;
  hex.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    // Where char is signed, a byte such as 0xE9 would be negative and index before the digit
    // table. As unsigned it is 233: 233 >> 4 is 14 and 233 & 15 is 9, which gives "E9".
    const auto value = static_cast<unsigned char>(byte);
    hex.push_back(static_cast<char16_t>(kHexDigits[value >> 4]));
    hex.push_back(static_cast<char16_t>(kHexDigits[value & 0x0F]));
  }
  return hex;
}

std::optional<std::string> BytesOfHex(std::u16string_view hex) {
  // Empty text passes this test and yields an empty string, which is distinct from the empty
  // optional for bad text.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexValue(hex[i]), low = HexValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // For "4B" the digits are 4 and 11, and 4 * 16 + 11 gives byte 75.
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

}  // namespace standins::word
