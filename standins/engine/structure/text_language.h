// The languages of the text: the one the catalog names for the whole document, and the one each
// paragraph is written in, so that an element in another language can say so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standins::document {
class Document;
class Paragraph;
}  // namespace standins::document

namespace standins::engine {

/// The document's language: that of the first run of the main text that names one, else the
/// document's default; nullopt when the document names none.
std::optional<std::string> DocumentLanguage(const document::Document& document);
/// A stretch of a paragraph's text, as offsets from the paragraph's start, in one language.
struct LanguageStretch {
  int32_t start = 0;
  int32_t end = 0;
  std::string language;
};

/// The languages of a paragraph's text, from its runs' resolved formatting.
struct ParagraphLanguages {
  /// The language most of its text is in, by characters; nullopt when no text names one.
  std::optional<std::string> main;
  /// The stretches in another language than the one the element is read in (`main`, else the
  /// document's), in order. A marker or field code ends a stretch; objects, spaces and breaks do
  /// not.
  std::vector<LanguageStretch> foreign;
};
/// The languages of a paragraph in a document whose language is `documentLanguage`.
ParagraphLanguages LanguagesOf(const document::Document& document, const document::Paragraph& paragraph,
                               const std::optional<std::string>& documentLanguage);
/// Whether two language tags name the same language; tags ignore case ("en-US", "EN-US").
bool SameLanguage(std::string_view left, std::string_view right);

}  // namespace standins::engine
