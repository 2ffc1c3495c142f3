#include "platform/com/bstr.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace com {
namespace {

// The block starts with 8 bytes, so that the text stays aligned; the byte length sits in the
// 4 bytes right before the text, where the automation string layout keeps it.
constexpr size_t kHeaderBytes = 8;
constexpr size_t kLengthOffset = 4;
constexpr uint32_t kMaxLength = (UINT32_MAX - kHeaderBytes - sizeof(char16_t)) / sizeof(char16_t);

char* BlockOf(BSTR text) { return reinterpret_cast<char*>(text) - kHeaderBytes; }

uint32_t StoredByteLength(BSTR text) {
  uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<char*>(text) - kLengthOffset, sizeof bytes);
  return bytes;
}

}  // namespace

BSTR SysAllocStringLen(const char16_t* text, uint32_t length) {
  if (length > kMaxLength) return nullptr;
  const uint32_t bytes = length * static_cast<uint32_t>(sizeof(char16_t));
  char* block = static_cast<char*>(std::calloc(1, kHeaderBytes + bytes + sizeof(char16_t)));
  if (block == nullptr) return nullptr;
  std::memcpy(block + kLengthOffset, &bytes, sizeof bytes);
  BSTR result = reinterpret_cast<BSTR>(block + kHeaderBytes);
  if (text != nullptr) std::memcpy(result, text, bytes);
  return result;
}

BSTR SysAllocString(const char16_t* text) {
  if (text == nullptr) return nullptr;
  return SysAllocStringLen(text, static_cast<uint32_t>(std::char_traits<char16_t>::length(text)));
}

void SysFreeString(BSTR text) {
  if (text != nullptr) std::free(BlockOf(text));
}

uint32_t SysStringByteLen(BSTR text) { return text == nullptr ? 0 : StoredByteLength(text); }

uint32_t SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(char16_t); }

Bstr::Bstr(std::u16string_view text)
    : raw_(SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()))) {
  if (raw_ == nullptr) throw std::bad_alloc();
}

Bstr Bstr::Adopt(BSTR raw) noexcept {
  Bstr owned;
  owned.raw_ = raw;
  return owned;
}

Bstr::Bstr(const Bstr& other) : Bstr() {
  if (other.raw_ != nullptr) *this = Bstr(other.View());
}

Bstr::Bstr(Bstr&& other) noexcept : raw_(other.Detach()) {}

Bstr& Bstr::operator=(const Bstr& other) {
  if (this != &other) *this = Bstr(other);
  return *this;
}

Bstr& Bstr::operator=(Bstr&& other) noexcept {
  if (this != &other) {
    SysFreeString(raw_);
    raw_ = other.Detach();
  }
  return *this;
}

Bstr::~Bstr() { SysFreeString(raw_); }

BSTR Bstr::Detach() noexcept {
  BSTR raw = raw_;
  raw_ = nullptr;
  return raw;
}

BSTR* Bstr::Out() noexcept {
  SysFreeString(Detach());
  return &raw_;
}

}  // namespace com
