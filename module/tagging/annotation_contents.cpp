/*
 * Writes link texts into annotation contents. Both setters end in the same encoding step, and the
 * link description goes through a filter that picks the first usable text before it calls them.
 */
#include "module/tagging/annotation_contents.h"

#include <string>

#include "module/include/hft_table.h"
#include "module/structmodel/hyperlink.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

/// FE FF and the text in UTF-16BE.
std::string PdfTextStringBytes(std::u16string_view text) {
  // The leading byte-order mark tells a PDF reader that UTF-16BE follows; "A" becomes FE FF 00 41.
  std::string bytes = "\xFE\xFF";
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit >> 8));
    bytes.push_back(static_cast<char>(unit & 0xFF));
  }
  return bytes;
}

/// The text without Word's control characters.
std::u16string PrintableText(std::u16string_view text) {
  // Everything below U+0020 goes, tabs and line breaks included. A space stays, so a text of
  // spaces alone still counts as non-empty.
  std::u16string printable;
  for (const char16_t c : text)
    if (c >= u' ') printable.push_back(c);
  return printable;
}

}  // namespace

void SetAnnotationText(pdf::Annotation annotation, std::u16string_view text) {
  const std::string bytes = PdfTextStringBytes(text);
  // The length is passed along because the bytes contain zeros, as in the high half of ASCII
  // letters.
  CallHost(pdf::DocModel::SetAnnotationContents, annotation, bytes.data(),
           static_cast<int32_t>(bytes.size()));
}

void SetAnnotationText(pdf::Annotation annotation, pdf::HostText text) {
  const char16_t* chars = CallHost(pdf::BaseExtra::WideChars, text);
  // A string view must not be built from a null pointer, so null becomes the empty text.
  SetAnnotationText(annotation, chars == nullptr ? std::u16string_view() : std::u16string_view(chars));
}

bool PutLinkDescription(pdf::Annotation annotation, std::initializer_list<std::u16string_view> texts) {
  for (const std::u16string_view text : texts) {
    const std::u16string printable = PrintableText(text);
    if (printable.empty()) continue;
    SetAnnotationText(annotation, printable);
    return true;
  }
  return false;
}

void DescribeLink(pdf::Annotation annotation, const CHyperlink& link, std::u16string_view printed) {
  PutLinkDescription(annotation, {link.m_shownText, printed, link.m_secondText, link.m_targetText});
}

}  // namespace vlmx
