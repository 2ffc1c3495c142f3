// The ActiveX part that keeps an embedded control's properties in a .docx: a property bag of
// named string values under the control's class id, as other readers of the format expect.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/guid.h"

namespace standins::word {

/// The part's content type and the main part's relationship type to it.
inline constexpr std::string_view kActiveXContentType = "application/vnd.ms-office.activeX+xml";
inline constexpr std::string_view kControlRelationshipType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/control";

/// What a control persists: its class and its properties by name.
struct ControlProperties {
  com::CLSID classId{};
  std::map<std::u16string, std::u16string> values;
};

/// The part's XML.
std::string SerialiseActiveXPart(const ControlProperties& properties);
/// The properties of a part's XML; nothing when it is no property bag.
std::optional<ControlProperties> ParseActiveXPart(std::string_view xml);

/// Bytes as hexadecimal digits, and back (nothing for text that is not an even run of digits).
std::u16string HexOfBytes(std::string_view bytes);
std::optional<std::string> BytesOfHex(std::u16string_view hex);

}  // namespace standins::word
