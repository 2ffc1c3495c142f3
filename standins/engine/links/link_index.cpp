#include "standins/engine/links/link_index.h"

#include <algorithm>

#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/story_objects.h"

namespace standins::engine {
namespace {

/// How many links before a position are looked at for one that holds it.
constexpr int kLookBack = 4;

std::vector<std::u16string> Words(std::u16string_view code) {
  std::vector<std::u16string> words;
  std::u16string word;
  bool quoted = false;
  for (char16_t c : code) {
    if (c == u'"') {
      quoted = !quoted;
    } else if (!quoted && (c == u' ' || c == u'\t')) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::u16string Upper(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

bool HasSwitch(const std::vector<std::u16string>& words, std::u16string_view name) {
  return std::any_of(words.begin(), words.end(),
                     [&](const std::u16string& word) { return Upper(word) == name; });
}

std::u16string VisibleText(const document::Story& story, int32_t start, int32_t end) {
  std::u16string text;
  for (char16_t c : story.Text(start, end)) {
    if (c >= 0x20 || c == u'\t') text += c;
  }
  return text;
}

}  // namespace

std::u16string CrossReferenceTarget(std::u16string_view code) {
  const std::vector<std::u16string> words = Words(code);
  if (words.size() < 2) return {};
  const std::u16string keyword = Upper(words[0]);
  if (keyword != u"REF" && keyword != u"PAGEREF" && keyword != u"NOTEREF") return {};
  return HasSwitch(words, u"\\H") ? words[1] : std::u16string();
}

LinkIndex::LinkIndex(const document::Document& document) {
  const document::Story& story = document.Main();
  for (const document::FieldSpan& span : document::FieldsOf(story)) {
    if (span.separate < 0) continue;
    LinkSpan link;
    link.start = span.separate + 1;
    link.end = span.end;
    const std::u16string code = document::FieldCode(story, span);
    if (document::FieldKeyword(code) == u"HYPERLINK") {
      link.address = span.field->address;
      link.bookmark = span.field->subAddress;
    } else {
      link.bookmark = CrossReferenceTarget(code);
    }
    if ((link.address.empty() && link.bookmark.empty()) || link.end <= link.start) continue;
    link.text = VisibleText(story, link.start, link.end);
    links_.push_back(std::move(link));
  }
  // Nested links keep the outer one: a position belongs to the first link that starts before it.
  std::stable_sort(links_.begin(), links_.end(),
                   [](const LinkSpan& a, const LinkSpan& b) { return a.start < b.start; });
}

int32_t LinkIndex::LinkAt(int32_t position) const {
  auto after = std::upper_bound(links_.begin(), links_.end(), position,
                                [](int32_t p, const LinkSpan& link) { return p < link.start; });
  // Links nest at most a few deep, so a short look back finds the one that holds the position.
  for (int looked = 0; after != links_.begin() && looked < kLookBack; ++looked) {
    --after;
    if (position < after->end) return static_cast<int32_t>(after - links_.begin());
  }
  return -1;
}

}  // namespace standins::engine
