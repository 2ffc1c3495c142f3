#include "module/media/percent_encode.h"

#include <array>

namespace vlmx {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::string_view kEscapedPrintables = " \"#%<>[\\]^`{}~";

/// One bit for each byte value: set where the byte may not stand in a URI as it is.
constexpr std::array<bool, 256> MakeEscapeTable() {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 256; ++byte) table[byte] = byte < 0x20 || byte >= 0x7F;
  for (char c : kEscapedPrintables) table[static_cast<uint8_t>(c)] = true;
  return table;
}

constexpr std::array<bool, 256> kEscapeTable = MakeEscapeTable();

bool IsHexDigit(uint8_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool StartsEscape(const uint8_t* source, size_t length, size_t at) {
  return source[at] == '%' && at + 2 < length && IsHexDigit(source[at + 1]) && IsHexDigit(source[at + 2]);
}

/// Writes bytes while there is room and counts them all.
class BoundedOutput {
 public:
  BoundedOutput(char* destination, size_t room) : destination_(destination), room_(room) {}

  void Put(char c) {
    if (count_ < room_) destination_[count_] = c;
    ++count_;
  }
  void Finish() { destination_[count_ < room_ ? count_ : room_] = '\0'; }
  size_t Count() const { return count_; }

 private:
  char* destination_;
  size_t room_;
  size_t count_ = 0;
};

}  // namespace

bool PercentEncode(const uint8_t* source, size_t length, char* destination, size_t& capacity) {
  BoundedOutput out(destination, capacity);
  for (size_t i = 0; i < length; ++i) {
    const uint8_t byte = source[i];
    if (!kEscapeTable[byte] || StartsEscape(source, length, i)) {
      out.Put(static_cast<char>(byte));
      continue;
    }
    out.Put('%');
    out.Put(kHexDigits[byte >> 4]);
    out.Put(kHexDigits[byte & 0x0F]);
  }
  out.Finish();
  const bool fitted = out.Count() <= capacity;
  capacity = out.Count();
  return fitted;
}

std::string PercentEncode(std::string_view source) {
  size_t capacity = source.size() * 3;
  std::string encoded(capacity + 1, '\0');
  PercentEncode(reinterpret_cast<const uint8_t*>(source.data()), source.size(), encoded.data(), capacity);
  encoded.resize(capacity);
  return encoded;
}

}  // namespace vlmx
