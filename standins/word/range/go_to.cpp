/*
 * Finds where a GoTo request lands. Apart from bookmarks, which are found by name, each kind of
 * target is first gathered as a list of start positions, and ChooseTarget then picks one by
 * direction and count. Fields and tables are sought in the story of the starting span, while
 * notes, sections and pages are sought in the main story. ChooseTarget uses binary searches, so
 * the lists have to be in ascending order.
 */
#include "standins/word/range/go_to.h"

#include <algorithm>
#include <vector>

#include "platform/com/value_conversion.h"
#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/layout/document_layout.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"
#include "standins/word/fields/field_places.h"
#include "standins/word/range/span.h"
#include "standins/word/sections/sections.h"
#include "standins/word/tables/table_places.h"
#include "standins/word/tables/tables.h"

namespace standins::word {
namespace {

using ::word::WdGoToDirection;
using ::word::WdGoToItem;

/// The 1-based place of the target among `starts` (sorted) that the request names.
size_t ChooseTarget(const std::vector<int32_t>& starts, int32_t from, const GoToRequest& request) {
  // The result is a 0-based index into `starts`. Rejecting an empty list first matters for Last,
  // where size() - 1 would otherwise wrap round to a huge index.
  if (starts.empty()) Fail(kCommandFailed, "there is nothing of that kind to go to");
  const int32_t count = request.count.value_or(1);
  // A request without a direction means Next.
  const auto which =
      static_cast<WdGoToDirection>(request.which.value_or(static_cast<int32_t>(WdGoToDirection::Next)));
  // The count plays no part for Last.
  if (which == WdGoToDirection::Last) return starts.size() - 1;
  // For First the count is an absolute number: a count of 3 names the third target from the
  // beginning, wherever the search starts.
  if (which == WdGoToDirection::First) {
    if (count < 1 || count > static_cast<int32_t>(starts.size()))
      Fail(kCommandFailed, "no target of that number");
    return static_cast<size_t>(count - 1);
  }
  if (which == WdGoToDirection::Previous) {
    // lower_bound counts the targets strictly before `from`, so one exactly at `from` is not its
    // own predecessor. With starts 5, 20, 40 and from 20 it gives 1, and a count of 1 picks index
    // 0, position 5.
    const auto before = std::lower_bound(starts.begin(), starts.end(), from) - starts.begin();
    if (before - count < 0) Fail(kCommandFailed, "no earlier target");
    return static_cast<size_t>(before - count);
  }
  // Any other direction is treated as Next. upper_bound skips a target exactly at `from`: with
  // starts 5, 20, 40 and from 20 it gives 2, so a count of 1 picks position 40. Counts below 1 act
  // as 1.
  const auto after = std::upper_bound(starts.begin(), starts.end(), from) - starts.begin();
  const size_t index = static_cast<size_t>(after) + static_cast<size_t>(std::max(count, 1) - 1);
  if (index >= starts.size()) Fail(kCommandFailed, "no later target");
  return index;
}

GoToTarget Collapsed(document::Story& story, int32_t position) { return {&story, position, position}; }

// Unlike the other kinds, a bookmark yields its whole range, not a collapsed position, and it may
// lie in a different story from the starting span. Direction and count are ignored.
GoToTarget Bookmark(DocumentState& document, const GoToRequest& request) {
  if (!request.name) Fail(kCommandFailed, "a bookmark is named");
  const document::Bookmark* bookmark =
      document.Model().FindBookmark(com::FromVariant<std::u16string>(*request.name));
  // A bookmark whose start has no home paragraph fails just as an unknown name does, since there
  // is no story to take from it.
  if (bookmark == nullptr || bookmark->startHome == nullptr) NoSuchMember("no bookmark of that name");
  const auto [start, end] = document::BookmarkRange(*bookmark);
  return {bookmark->startHome->GetStory(), start, end};
}

std::vector<int32_t> FieldStarts(DocumentState& document, const document::Story& story) {
  std::vector<int32_t> starts;
  for (const document::Field* field : document.Fields().Of(story)) {
    // A field for which PlaceOf finds no place is left out, so it is not counted as a step.
    if (const auto place = PlaceOf(*field)) starts.push_back(place->begin);
  }
  return starts;
}

std::vector<int32_t> TableStarts(DocumentState& document, const document::Story& story) {
  std::vector<int32_t> starts;
  for (const document::Table* table : TablesBetween(document, story, 0, story.Length())) {
    starts.push_back(TableExtent(story, *table).first);
  }
  return starts;
}

std::vector<int32_t> NoteStarts(DocumentState& document, const document::Story& story,
                                document::NoteKind kind) {
  std::vector<int32_t> starts;
  for (const auto& note : document.Model().Notes()) {
    // Skips notes of the other kind, notes whose reference is in no paragraph, and notes
    // referenced from another story, whose positions could not be compared with these.
    if (note->kind != kind || note->referenceHome == nullptr || note->referenceHome->GetStory() != &story)
      continue;
    starts.push_back(
        document::PositionOf(*note->referenceHome, note.get(), document::InlineKind::NoteReference));
  }
  // The notes were visited in the model's order. Sorting gives the position order that the
  // searches in ChooseTarget rely on.
  std::sort(starts.begin(), starts.end());
  return starts;
}

std::vector<int32_t> SectionStarts(DocumentState& document) {
  std::vector<int32_t> starts;
  for (size_t i = 0; i < document.Model().Sections().size(); ++i) {
    starts.push_back(SectionExtent(document, static_cast<int32_t>(i)).first);
  }
  return starts;
}

/// The first main-story position on each page, for pages that show any.
std::vector<int32_t> PageStarts(DocumentState& document) {
  const document::Story& main = document.Model().Main();
  std::vector<int32_t> starts;
  // Page indexes start at 0, so -1 lets the first page found count as new.
  int32_t lastPage = -1;
  for (int32_t i = 0; i < main.ParagraphCount(); ++i) {
    const int32_t start = main.StartOf(*main.ParagraphAt(i));
    // A paragraph start that the layout places on no page gives no value and is passed over.
    const std::optional<int32_t> page = document.Layout().PageOf(layout::kMainStory, start);
    // Keeps the first paragraph start met on each new page. Starts on pages 0, 0, 1 and 3 add the
    // first, third and fourth of them.
    if (page && *page > lastPage) {
      starts.push_back(start);
      lastPage = *page;
    }
  }
  return starts;
}

}  // namespace

GoToTarget FindGoToTarget(DocumentState& document, const Span& from, const GoToRequest& request) {
  document::Story& main = document.Model().Main();
  document::Story& story = from.Story();
  std::vector<int32_t> starts;
  // A request that names no kind means Page.
  switch (static_cast<WdGoToItem>(request.what.value_or(static_cast<int32_t>(WdGoToItem::Page)))) {
    case WdGoToItem::Bookmark:
      return Bookmark(document, request);
    case WdGoToItem::Field:
      starts = FieldStarts(document, story);
      return Collapsed(story, starts[ChooseTarget(starts, from.Start(), request)]);
    case WdGoToItem::Table:
      starts = TableStarts(document, story);
      return Collapsed(story, starts[ChooseTarget(starts, from.Start(), request)]);
    case WdGoToItem::Footnote:
    case WdGoToItem::Endnote: {
      // An absent kind has already become Page, so `what` holds a value whenever this case is
      // reached.
      const bool footnote = request.what == static_cast<int32_t>(WdGoToItem::Footnote);
      starts =
          NoteStarts(document, main, footnote ? document::NoteKind::Footnote : document::NoteKind::Endnote);
      break;
    }
    case WdGoToItem::Section:
      starts = SectionStarts(document);
      break;
    case WdGoToItem::Page:
      starts = PageStarts(document);
      break;
    default:
      Fail(kValueOutOfRange, "GoTo does not reach this kind of target");
  }
  // A position in another story means nothing among main-story positions, so from a header, say,
  // the search starts at 0.
  const int32_t at = &story == &main ? from.Start() : 0;
  return Collapsed(main, starts[ChooseTarget(starts, at, request)]);
}

}  // namespace standins::word
