#include "standins/engine/structure/text_language.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "standins/document/model/block_walk.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"

namespace standins::engine {
namespace {

/// Word's tag for text in no language (not to be proofed), which names no language to a reader.
constexpr char kNoLanguage[] = "x-none";

/// Whether an item is text a reader hears: markers are invisible, field codes are not shown and
/// empty runs say nothing.
bool IsReadText(const document::Inline& item) {
  return item.kind == document::InlineKind::Text && !item.IsMarker() && !item.fieldCode && !item.text.empty();
}

std::optional<std::string> FirstRunLanguage(const document::Story& story) {
  std::optional<std::string> language;
  for (const auto& segment : story.Segments()) {
    document::ForEachParagraph(*segment, [&](const document::Paragraph& paragraph) {
      for (const document::Inline& item : paragraph.items) {
        if (language || item.kind != document::InlineKind::Text || item.IsMarker() || !item.properties)
          continue;
        if (item.properties->language && !item.properties->language->empty())
          language = item.properties->language;
      }
    });
    if (language) break;
  }
  return language;
}

/// The language a text item is written in, by its resolved formatting; nullopt for none and for
/// Word's "no language".
std::optional<std::string> ItemLanguage(const document::Document& document,
                                        const document::Paragraph& paragraph, const document::Inline& item) {
  std::optional<std::string> language =
      document::ResolvedRunProperties(document, paragraph, item.properties.get()).language;
  if (!language || language->empty() || SameLanguage(*language, kNoLanguage)) return std::nullopt;
  return language;
}

/// No-break space, which separates words as a space does.
constexpr char16_t kNoBreakSpace = 0x00A0;

/// Whether a text holds only spaces, tabs and breaks, which are read in no language.
bool IsBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= u' ' || c == kNoBreakSpace; });
}

/// Whether an item takes part in no stretch and leaves the stretch around it whole: objects,
/// bookmarks, spaces and breaks.
bool IsNeutral(const document::Inline& item) {
  return item.kind != document::InlineKind::Text ||
         (!item.IsMarker() && !item.fieldCode && IsBlank(item.text));
}

std::string Folded(std::string_view tag) {
  std::string folded(tag);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

/// The language of each item of a paragraph that is read text; nullopt for the others.
std::vector<std::optional<std::string>> ItemLanguages(const document::Document& document,
                                                      const document::Paragraph& paragraph) {
  std::vector<std::optional<std::string>> languages;
  languages.reserve(paragraph.items.size());
  for (const document::Inline& item : paragraph.items)
    languages.push_back(IsReadText(item) ? ItemLanguage(document, paragraph, item) : std::nullopt);
  return languages;
}

/// The language that most of the paragraph's read text is in, by characters.
std::optional<std::string> MostUsedLanguage(const document::Paragraph& paragraph,
                                            const std::vector<std::optional<std::string>>& languages) {
  // Keyed by the folded tag, so that "fr-FR" and "FR-FR" count as one; the first spelling met is
  // the one written.
  std::map<std::string, std::pair<size_t, std::string>> characters;
  for (size_t i = 0; i < paragraph.items.size(); ++i) {
    if (!languages[i]) continue;
    auto& [count, spelling] = characters[Folded(*languages[i])];
    if (spelling.empty()) spelling = *languages[i];
    count += paragraph.items[i].text.size();
  }
  const auto most = std::max_element(characters.begin(), characters.end(), [](const auto& a, const auto& b) {
    return a.second.first < b.second.first;
  });
  if (most == characters.end()) return std::nullopt;
  return most->second.second;
}

/// The stretches of the paragraph in another language than `readIn`.
std::vector<LanguageStretch> ForeignStretches(const document::Paragraph& paragraph,
                                              const std::vector<std::optional<std::string>>& languages,
                                              std::string_view readIn) {
  std::vector<LanguageStretch> stretches;
  bool open = false;
  int32_t offset = 0;
  for (size_t i = 0; i < paragraph.items.size(); ++i) {
    const int32_t start = offset;
    offset += paragraph.items[i].Length();
    if (IsNeutral(paragraph.items[i])) continue;
    const std::optional<std::string>& language = languages[i];
    if (!language || SameLanguage(*language, readIn)) {
      open = false;
      continue;
    }
    if (open && SameLanguage(stretches.back().language, *language)) {
      stretches.back().end = offset;
      continue;
    }
    stretches.push_back({start, offset, *language});
    open = true;
  }
  return stretches;
}

}  // namespace

std::optional<std::string> DocumentLanguage(const document::Document& document) {
  std::optional<std::string> language = FirstRunLanguage(document.Main());
  if (!language) language = document.Styles().defaultCharacter.language;
  if (!language || language->empty()) return std::nullopt;
  return language;
}

bool SameLanguage(std::string_view left, std::string_view right) { return Folded(left) == Folded(right); }

ParagraphLanguages LanguagesOf(const document::Document& document, const document::Paragraph& paragraph,
                               const std::optional<std::string>& documentLanguage) {
  const std::vector<std::optional<std::string>> languages = ItemLanguages(document, paragraph);
  ParagraphLanguages found;
  found.main = MostUsedLanguage(paragraph, languages);
  const std::optional<std::string>& readIn = found.main ? found.main : documentLanguage;
  if (readIn) found.foreign = ForeignStretches(paragraph, languages, *readIn);
  return found;
}

}  // namespace standins::engine
