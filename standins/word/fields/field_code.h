// What a field's code says: its type, and for a hyperlink its target.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standins::word {

/// Word's field type (WdFieldType) of a code's keyword; wdFieldEmpty for an unknown one.
int32_t FieldTypeOf(std::u16string_view code);

/// The target of a HYPERLINK code.
struct HyperlinkCode {
  std::u16string address;
  std::u16string subAddress;  ///< \l "..."
  std::u16string screenTip;   ///< \o "..."
};

/// Reads a HYPERLINK code: `HYPERLINK "address" \l "place" \o "tip"`.
HyperlinkCode ParseHyperlinkCode(std::u16string_view code);

/// The bookmark a PAGEREF or REF code names: its first argument; empty when it names none.
std::u16string ReferencedBookmark(std::u16string_view code);

}  // namespace standins::word
