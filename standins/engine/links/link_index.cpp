#include "standins/engine/links/link_index.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "standins/document/model/document.h"
#include "standins/document/model/inline.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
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

/// The address and bookmark of a HYPERLINK field's code: `HYPERLINK "address" \\l "bookmark"`.
std::pair<std::u16string, std::u16string> HyperlinkCodeTargets(std::u16string_view code) {
  const std::vector<std::u16string> words = Words(code);
  std::u16string address, bookmark;
  for (size_t i = 1; i < words.size(); ++i) {
    if (Upper(words[i]) == u"\\L" && i + 1 < words.size()) {
      bookmark = words[++i];
    } else if (words[i].front() == u'\\') {
      // Other switches (\o screen tip, \t target frame) take one argument.
      if (Upper(words[i]) != u"\\M" && Upper(words[i]) != u"\\N") ++i;
    } else if (address.empty()) {
      address = words[i];
    }
  }
  return {address, bookmark};
}

/// Appends the part of a text item that lies in [start, end) of the story; `itemStart` is the
/// item's position. Tabs read as spaces, other control characters as nothing.
void AppendShownPart(const document::Inline& item, int32_t itemStart, int32_t start, int32_t end,
                     std::u16string& text) {
  const int32_t from = std::max(start, itemStart) - itemStart;
  const int32_t to = std::min(end, itemStart + item.Length()) - itemStart;
  for (int32_t i = from; i < to && i < static_cast<int32_t>(item.text.size()); ++i) {
    const char16_t c = item.text[static_cast<size_t>(i)];
    if (c == u'\t')
      text += u' ';
    else if (c >= 0x20)
      text += c;
  }
}

bool IsShownText(const document::Inline& item) {
  return item.kind == document::InlineKind::Text && !item.fieldCode && !item.IsMarker();
}

/// What a reader sees of [start, end): the text of field results, without the codes of nested
/// fields and without the marker runs typed into the document for its conversion.
std::u16string VisibleText(const document::Story& story, int32_t start, int32_t end) {
  std::u16string text;
  for (const document::Paragraph* paragraph = story.Locate(start).paragraph; paragraph != nullptr;
       paragraph = story.Next(*paragraph)) {
    int32_t itemStart = story.StartOf(*paragraph);
    if (itemStart >= end) break;
    if (!text.empty()) text += u' ';
    for (const document::Inline& item : paragraph->items) {
      if (itemStart >= end) break;
      if (IsShownText(item) && itemStart + item.Length() > start)
        AppendShownPart(item, itemStart, start, end, text);
      itemStart += item.Length();
    }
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
  AddStory(document.Main());
  for (const document::Story* story : {document.Footnotes(), document.Endnotes(), document.TextBoxes()}) {
    if (story != nullptr) AddStory(*story);
  }
  for (const auto& story : document.HeadersFooters()) AddStory(*story);
}

void LinkIndex::AddStory(const document::Story& story) {
  std::vector<int32_t>& numbers = byStory_[&story];
  for (const document::FieldSpan& span : document::FieldsOf(story)) {
    if (span.separate < 0) continue;
    LinkSpan link;
    link.start = span.separate + 1;
    link.end = span.end;
    const std::u16string code = document::FieldCode(story, span);
    if (document::FieldKeyword(code) == u"HYPERLINK") {
      link.address = span.field->address;
      link.bookmark = span.field->subAddress;
      // A field typed as a code carries its targets in the code, not as a relationship.
      if (link.address.empty() && link.bookmark.empty())
        std::tie(link.address, link.bookmark) = HyperlinkCodeTargets(code);
    } else {
      link.bookmark = CrossReferenceTarget(code);
    }
    if ((link.address.empty() && link.bookmark.empty()) || link.end <= link.start) continue;
    link.text = VisibleText(story, link.start, link.end);
    numbers.push_back(static_cast<int32_t>(links_.size()));
    links_.push_back(std::move(link));
  }
  // Nested links keep the outer one: a position belongs to the first link that starts before it.
  std::stable_sort(numbers.begin(), numbers.end(),
                   [this](int32_t a, int32_t b) { return At(a).start < At(b).start; });
}

LinkStretch LinkIndex::LinkFrom(const document::Story* story, int32_t position) const {
  const auto found = byStory_.find(story);
  if (found == byStory_.end()) return {};
  const std::vector<int32_t>& numbers = found->second;
  auto after = std::upper_bound(numbers.begin(), numbers.end(), position,
                                [this](int32_t p, int32_t link) { return p < At(link).start; });
  // Up to the next link's start the links looked back at stay the same, and the one found holds
  // until its end: those after it in the look back end before the position already.
  LinkStretch stretch;
  if (after != numbers.end()) stretch.until = At(*after).start;
  // Links nest at most a few deep, so a short look back finds the one that holds the position.
  for (int looked = 0; after != numbers.begin() && looked < kLookBack; ++looked) {
    --after;
    if (position < At(*after).end) return {*after, std::min(stretch.until, At(*after).end)};
  }
  return stretch;
}

}  // namespace standins::engine
