#include "module/structmodel/style_type_names.h"

#include <algorithm>
#include <array>

#include "platform/win/code_pages.h"
#include "platform/win/text.h"

namespace vlmx {

namespace {

/// The code pages of the add-in's UI languages, by index: English, German, French, Japanese,
/// Chinese (traditional), Chinese (simplified), Korean, Danish, Finnish, Norwegian, Swedish,
/// Spanish, Italian, Dutch, Portuguese (Brazil).
constexpr std::array<uint32_t, 15> kUiLanguageCodePages = {1252, 1252, 1252, 932,  950,  936,  949, 1252,
                                                           1252, 1252, 1252, 1252, 1252, 1252, 1252};

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

uint32_t CodePageOfUiLanguage(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(kUiLanguageCodePages.size())) return win::GetACP();
  return kUiLanguageCodePages[static_cast<std::size_t>(index)];
}

}  // namespace

std::string EncodePdfTextString(std::string_view ansiText, const UiLanguageSource& uiLanguage) {
  if (IsAscii(ansiText)) return std::string(ansiText);
  const uint32_t codePage = CodePageOfUiLanguage(uiLanguage());
  return win::Utf16ToUtf8(win::MultiByteToWide(codePage, ansiText));
}

std::string EncodeStyleTypeName(std::u16string_view styleName, const UiLanguageSource& uiLanguage) {
  bool lost = false;
  const std::string ansi = win::WideToMultiByte(win::CP_ACP, styleName, &lost);
  if (lost) return win::Utf16ToUtf8(styleName);
  return EncodePdfTextString(ansi, uiLanguage);
}

}  // namespace vlmx
