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

}  // namespace

std::optional<std::string> DocumentLanguage(const document::Document& document) {
  std::optional<std::string> language = FirstRunLanguage(document.Main());
  if (!language) language = document.Styles().defaultCharacter.language;
  if (!language || language->empty()) return std::nullopt;
  return language;
}

std::optional<std::string> ParagraphLanguage(const document::Document& document,
                                             const document::Paragraph& paragraph) {
  // Keyed by the folded tag, so that "fr-FR" and "FR-FR" count as one; the first spelling met is
  // the one written.
  std::map<std::string, std::pair<size_t, std::string>> characters;
  for (const document::Inline& item : paragraph.items) {
    if (!IsReadText(item)) continue;
    const std::optional<std::string> language = ItemLanguage(document, paragraph, item);
    if (!language) continue;
    auto& [count, spelling] = characters[Folded(*language)];
    if (spelling.empty()) spelling = *language;
    count += item.text.size();
  }
  const auto most = std::max_element(characters.begin(), characters.end(), [](const auto& a, const auto& b) {
    return a.second.first < b.second.first;
  });
  if (most == characters.end()) return std::nullopt;
  return most->second.second;
}

bool SameLanguage(std::string_view left, std::string_view right) { return Folded(left) == Folded(right); }

std::vector<LanguageStretch> ForeignStretches(const document::Document& document,
                                              const document::Paragraph& paragraph, std::string_view readIn) {
  std::vector<LanguageStretch> stretches;
  bool open = false;
  int32_t offset = 0;
  for (const document::Inline& item : paragraph.items) {
    const int32_t start = offset;
    offset += item.Length();
    if (IsNeutral(item)) continue;
    const std::optional<std::string> language =
        IsReadText(item) ? ItemLanguage(document, paragraph, item) : std::nullopt;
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

}  // namespace standins::engine
