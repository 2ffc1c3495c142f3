/*
 * Translates between a document's stories and Word's numeric story types. One direction asks the
 * layout adapter for a story's type; the other picks the single stories directly and finds headers
 * and footers by running the first direction over each of them. Stories without paragraphs are
 * left out of the lists.
 */
#include "standins/word/range/stories.h"

#include <algorithm>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/layout/adapter/document_reader.h"

namespace standins::word {
namespace {

using ::word::WdStoryType;

bool HasText(const document::Story* story) { return story != nullptr && story->ParagraphCount() > 0; }

}  // namespace

int32_t StoryTypeOf(const document::Document& document, const document::Story& story) {
  return static_cast<int32_t>(layout::LayoutStoryOf(document, story).type);
}

std::vector<document::Story*> StoriesOfType(const document::Document& document, int32_t type) {
  std::vector<document::Story*> stories;
  // A story that comes up twice is kept once, at its first place, so callers can walk the result
  // without repeating work.
  const auto add = [&](document::Story* story) {
    if (HasText(story) && std::find(stories.begin(), stories.end(), story) == stories.end())
      stories.push_back(story);
  };
  switch (static_cast<WdStoryType>(type)) {
    case WdStoryType::MainText:
      add(const_cast<document::Story*>(&document.Main()));
      return stories;
    case WdStoryType::Footnotes:
      add(document.Footnotes());
      return stories;
    case WdStoryType::Endnotes:
      add(document.Endnotes());
      return stories;
    case WdStoryType::Comments:
      add(document.Comments());
      return stories;
    case WdStoryType::TextFrame:
      add(document.TextBoxes());
      return stories;
    default:
      break;
  }
  for (const auto& story : document.HeadersFooters()) {
    if (StoryTypeOf(document, *story) == type) add(story.get());
  }
  return stories;
}

}  // namespace standins::word
