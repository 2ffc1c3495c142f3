/*
 * Writes a GUID as braced upper-case hex text, each field padded with zeros to its fixed width.
 */
#include "platform/com/guid.h"

namespace com {
namespace {

void AppendHex(std::u16string& out, uint32_t value, int digits) {
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  // Goes from the highest digit down: with four digits the shift runs 12, 8, 4, 0, so 0x1F gives
  // 001F.
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    out.push_back(kDigits[(value >> shift) & 0xF]);
  }
}

}  // namespace

std::u16string GuidToString(const GUID& guid) {
  std::u16string text = u"{";
  AppendHex(text, guid.Data1, 8);
  text += u'-';
  AppendHex(text, guid.Data2, 4);
  text += u'-';
  AppendHex(text, guid.Data3, 4);
  text += u'-';
  for (int i = 0; i < 8; ++i) {
    if (i == 2) text += u'-';
    AppendHex(text, guid.Data4[i], 2);
  }
  text += u'}';
  return text;
}

}  // namespace com
