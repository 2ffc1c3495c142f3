#include "platform/win/code_pages.h"

#include <unicode/ucnv.h>

#include <memory>
#include <optional>

#include "platform/win/registry.h"
#include "platform/win/text.h"

namespace win {

namespace {

constexpr uint32_t kDefaultAnsiCodePage = 1252;
constexpr uint32_t kDefaultOemCodePage = 437;
constexpr std::u16string_view kCodePageKey = u"SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage";

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

/// The code page a registry value names by number, if it holds a number.
std::optional<uint32_t> RegistryCodePage(std::u16string_view valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kCodePageKey, KEY_QUERY_VALUE, &key) != 0) return std::nullopt;
  char16_t text[16] = {};
  DWORD size = sizeof(text) - sizeof(char16_t);
  DWORD type = 0;
  const bool read = RegQueryValueExW(key, valueName, &type, text, &size) == 0 && type == REG_SZ;
  RegCloseKey(key);
  if (!read) return std::nullopt;
  uint32_t number = 0;
  for (const char16_t* c = text; *c != 0; ++c) {
    if (*c < u'0' || *c > u'9') return std::nullopt;
    number = number * 10 + static_cast<uint32_t>(*c - u'0');
  }
  return number == 0 ? std::nullopt : std::optional<uint32_t>(number);
}

uint32_t Resolve(uint32_t codePage) {
  if (codePage == CP_ACP) return GetACP();
  if (codePage == CP_OEMCP) return GetOEMCP();
  return codePage;
}

/// An ICU converter for a Windows code page number, trying the names ICU knows them by.
Converter OpenConverter(uint32_t codePage) {
  const std::string number = std::to_string(codePage);
  for (const std::string& name : {"windows-" + number, "cp" + number, "ibm-" + number}) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.c_str(), &status));
    if (U_SUCCESS(status) && converter != nullptr) return converter;
  }
  return nullptr;
}

std::u16string Decode(UConverter* converter, std::string_view bytes) {
  std::u16string text(bytes.size() * 2 + 1, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter, text.data(), static_cast<int32_t>(text.size()),
                                       bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  text.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
  return text;
}

/// Encodes one character at a time, so that a character the code page lacks becomes '?'.
std::string Encode(UConverter* converter, std::u16string_view text, bool& usedDefault) {
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::string bytes;
  for (size_t at = 0; at < text.size();) {
    const size_t units = (text[at] >= 0xD800 && text[at] <= 0xDBFF && at + 1 < text.size()) ? 2 : 1;
    char buffer[8];
    status = U_ZERO_ERROR;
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

}  // namespace

uint32_t GetACP() { return RegistryCodePage(u"ACP").value_or(kDefaultAnsiCodePage); }

uint32_t GetOEMCP() { return RegistryCodePage(u"OEMCP").value_or(kDefaultOemCodePage); }

bool IsValidCodePage(uint32_t codePage) { return codePage == CP_UTF8 || OpenConverter(codePage) != nullptr; }

std::u16string MultiByteToWide(uint32_t codePage, std::string_view bytes) {
  codePage = Resolve(codePage);
  if (codePage == CP_UTF8) return Utf8ToUtf16(bytes);
  Converter converter = OpenConverter(codePage);
  return converter == nullptr ? std::u16string() : Decode(converter.get(), bytes);
}

std::string WideToMultiByte(uint32_t codePage, std::u16string_view text, bool* usedDefault) {
  codePage = Resolve(codePage);
  bool defaulted = false;
  std::string bytes;
  if (codePage == CP_UTF8) {
    bytes = Utf16ToUtf8(text);
  } else if (Converter converter = OpenConverter(codePage)) {
    bytes = Encode(converter.get(), text, defaulted);
  }
  if (usedDefault != nullptr) *usedDefault = defaulted;
  return bytes;
}

}  // namespace win
