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
/// The language that most of a paragraph's text is in, by characters, from its runs' resolved
/// formatting; nullopt when no text of it names a language.
std::optional<std::string> ParagraphLanguage(const document::Document& document,
                                             const document::Paragraph& paragraph);
/// A stretch of a paragraph's text, as offsets from the paragraph's start, in one language.
struct LanguageStretch {
  int32_t start = 0;
  int32_t end = 0;
  std::string language;
};
/// The stretches of a paragraph whose text is in another language than `readIn`, the one its
/// element is read in, in order. A marker or field code ends a stretch; objects, spaces and
/// breaks do not.
std::vector<LanguageStretch> ForeignStretches(const document::Document& document,
                                              const document::Paragraph& paragraph, std::string_view readIn);
/// Whether two language tags name the same language; tags ignore case ("en-US", "EN-US").
bool SameLanguage(std::string_view left, std::string_view right);

}  // namespace standins::engine
