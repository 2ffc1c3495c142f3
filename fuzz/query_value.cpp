// Fuzzes the player URL value codecs and the link percent-encoder: decoding any bytes, the
// escape round trip, and the encoder's bounded output.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "module/media/percent_encode.h"
#include "module/media/query_value_escape.h"

namespace {

// The first call decodes the raw input, malformed escapes included, and drops the result, as only
// a crash matters there.
void CheckByteCodecs(std::string_view bytes) {
  vlmx::UnescapeQueryValue(bytes);
  VLMX_FUZZ_CHECK(vlmx::UnescapeQueryValue(vlmx::EscapeQueryValue(bytes)) == bytes);
}

void CheckTextCodecs(std::string_view bytes) {
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // The bytes are joined low byte first, and an odd last byte is dropped. Without the casts to
    // uint8_t a negative char would be sign-extended: 0x80 0x00 would give 0xFF80 instead of
    // 0x0080.
    text += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
  }
  vlmx::UnescapeQueryValueText(text);
  const std::u16string escaped = vlmx::EscapeQueryValueText(text);
  // Text that the escaper returns unchanged is exempt. Otherwise the round trip need only give
  // back what stands before the first NUL, or the whole text if it has none.
  if (escaped != text)
    VLMX_FUZZ_CHECK(vlmx::UnescapeQueryValueText(escaped) == text.substr(0, text.find(u'\0')));
}

void CheckPercentEncode(std::string_view bytes) {
  const std::string whole = vlmx::PercentEncode(bytes);
  // The modulus lets the room run from nothing to one more than needed: for an output of 3
  // characters it is 0 to 4, so short, exact and spare buffers all occur.
  const size_t room = bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0]) % (whole.size() + 2);
  // The extra element is for the terminator, which the room does not count. The filler is not
  // zero, so a terminator that was never written shows up.
  std::vector<char> buffer(room + 1, '\x7F');
  size_t capacity = room;
  const bool fitted = vlmx::PercentEncode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                          buffer.data(), capacity);
  // The capacity goes in as the room and comes out as the full length, even when the output did
  // not fit.
  VLMX_FUZZ_CHECK(capacity == whole.size());
  VLMX_FUZZ_CHECK(fitted == (whole.size() <= room));
  const size_t written = std::min(room, whole.size());
  VLMX_FUZZ_CHECK(std::string_view(buffer.data(), written) == std::string_view(whole).substr(0, written));
  VLMX_FUZZ_CHECK(buffer[written] == '\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckByteCodecs(bytes);
  CheckTextCodecs(bytes);
  CheckPercentEncode(bytes);
  return 0;
}
