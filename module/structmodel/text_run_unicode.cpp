#include "module/structmodel/text_run_unicode.h"

#include <vector>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

pdf::DocFont TranslationFont(pdf::ContentObject textObject, int32_t flags, int32_t index) {
  const pdf::ContentFont font = CallHost(pdf::PageEditRead::RunFont, textObject, flags, index);
  pdf::Object fontDictionary;
  CallHost(pdf::PageEditRead::FontObject, font, &fontDictionary);
  return CallHost(pdf::DocModel::DocFontOf, fontDictionary);
}

std::vector<char> RunBytes(pdf::ContentObject textObject, int32_t flags, int32_t index) {
  const int32_t count = CallHost(pdf::PageEditRead::RunByteCount, textObject, flags, index);
  std::vector<char> bytes(static_cast<std::size_t>(count) + 2, '\0');
  CallHost(pdf::PageEditRead::RunBytes, textObject, flags, index, bytes.data());
  bytes.resize(static_cast<std::size_t>(count));
  return bytes;
}

/// Room for two UTF-16 units per text byte: a ligature's code may stand for several characters.
constexpr std::size_t kTranslationBytesPerTextByte = 4;
/// Room beyond that for the short runs whose one code stands for a longer ligature.
constexpr std::size_t kTranslationSpareBytes = 16;

/// The translation into a buffer sized for the usual run, so that one call mostly suffices; a
/// translation that does not fit is asked again into a buffer of its own size.
std::vector<char> BigEndianTranslation(pdf::DocFont font, const std::vector<char>& bytes) {
  const auto count = static_cast<int32_t>(bytes.size());
  std::vector<char> unicode(bytes.size() * kTranslationBytesPerTextByte + kTranslationSpareBytes, '\0');
  const int32_t size = CallHost(pdf::DocModel::DecodeText, font, bytes.data(), count, unicode.data(),
                                static_cast<int32_t>(unicode.size()));
  if (static_cast<std::size_t>(size) > unicode.size()) {
    unicode.assign(static_cast<std::size_t>(size) + 2, '\0');
    CallHost(pdf::DocModel::DecodeText, font, bytes.data(), count, unicode.data(), size);
  }
  unicode.resize(static_cast<std::size_t>(size));
  return unicode;
}

std::u16string FromBigEndian(const std::vector<char>& bytes) {
  std::size_t start = 0;
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') start = 2;
  std::u16string text;
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                         static_cast<unsigned char>(bytes[i + 1])));
  }
  return text;
}

}  // namespace

std::optional<std::u16string> GetTextRunUnicode(pdf::ContentObject textObject, int32_t flags, int32_t index) {
  std::optional<std::u16string> text;
  TryHostStep("GetTextRunUnicode", [&] {
    const pdf::DocFont font = TranslationFont(textObject, flags, index);
    text = FromBigEndian(BigEndianTranslation(font, RunBytes(textObject, flags, index)));
  });
  return text;
}

}  // namespace vlmx
