#include "platform/win/code_pages.h"

#include <unicode/ucnv.h>

#include "platform/win/code_page_converters.h"
#include "platform/win/registry_code_page.h"
#include "platform/win/text.h"

namespace win {

namespace {

constexpr uint32_t kDefaultAnsiCodePage = 1252;
constexpr uint32_t kDefaultOemCodePage = 437;

RegistryCodePage g_ansiCodePage(u"ACP", kDefaultAnsiCodePage);
RegistryCodePage g_oemCodePage(u"OEMCP", kDefaultOemCodePage);

uint32_t Resolve(uint32_t codePage) {
  if (codePage == CP_ACP) return GetACP();
  if (codePage == CP_OEMCP) return GetOEMCP();
  return codePage;
}

std::u16string Decode(UConverter* converter, std::string_view bytes) {
  ucnv_reset(converter);
  std::u16string text(bytes.size() * 2 + 1, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter, text.data(), static_cast<int32_t>(text.size()),
                                       bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  text.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
  return text;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Whether a surrogate pair starts at `at`; a lone surrogate is a character of its own.
bool StartsPair(std::u16string_view text, size_t at) {
  return IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]);
}

/// Encodes one character at a time, so that a character the code page lacks becomes '?'.
std::string EncodeEach(UConverter* converter, std::u16string_view text, bool& usedDefault) {
  std::string bytes;
  for (size_t at = 0; at < text.size();) {
    const size_t units = StartsPair(text, at) ? 2 : 1;
    char buffer[8];
    UErrorCode status = U_ZERO_ERROR;
    ucnv_reset(converter);
    const int32_t length = ucnv_fromUChars(converter, buffer, sizeof(buffer), text.data() + at,
                                           static_cast<int32_t>(units), &status);
    if (U_SUCCESS(status) && length > 0) {
      bytes.append(buffer, static_cast<size_t>(length));
    } else {
      bytes += '?';
      usedDefault = true;
    }
    at += units;
  }
  return bytes;
}

/// Whether a converter keeps no shift state between characters, so that the bytes of a text are
/// those of its characters one after another.
bool IsStateless(UConverter* converter) {
  switch (ucnv_getType(converter)) {
    case UCNV_SBCS:
    case UCNV_DBCS:
    case UCNV_MBCS:
    case UCNV_LATIN_1:
    case UCNV_US_ASCII:
      return true;
    default:
      return false;
  }
}

/// The whole text in one call, when every character of it maps; nothing otherwise.
bool EncodeAll(UConverter* converter, std::u16string_view text, std::string& bytes) {
  bytes.resize(UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(converter)));
  UErrorCode status = U_ZERO_ERROR;
  ucnv_reset(converter);
  const int32_t length = ucnv_fromUChars(converter, bytes.data(), static_cast<int32_t>(bytes.size()),
                                         text.data(), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return false;
  bytes.resize(static_cast<size_t>(length));
  return true;
}

std::string Encode(UConverter* converter, std::u16string_view text, bool& usedDefault) {
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::string bytes;
  if (IsStateless(converter) && EncodeAll(converter, text, bytes)) return bytes;
  return EncodeEach(converter, text, usedDefault);
}

}  // namespace

uint32_t GetACP() { return g_ansiCodePage.Get(); }

uint32_t GetOEMCP() { return g_oemCodePage.Get(); }

bool IsValidCodePage(uint32_t codePage) {
  return codePage == CP_UTF8 || ThreadConverter(codePage) != nullptr;
}

std::u16string MultiByteToWide(uint32_t codePage, std::string_view bytes) {
  codePage = Resolve(codePage);
  if (codePage == CP_UTF8) return Utf8ToUtf16(bytes);
  UConverter* converter = ThreadConverter(codePage);
  return converter == nullptr ? std::u16string() : Decode(converter, bytes);
}

std::string WideToMultiByte(uint32_t codePage, std::u16string_view text, bool* usedDefault) {
  codePage = Resolve(codePage);
  bool defaulted = false;
  std::string bytes;
  if (codePage == CP_UTF8) {
    bytes = Utf16ToUtf8(text);
  } else if (UConverter* converter = ThreadConverter(codePage)) {
    bytes = Encode(converter, text, defaulted);
  }
  if (usedDefault != nullptr) *usedDefault = defaulted;
  return bytes;
}

}  // namespace win
