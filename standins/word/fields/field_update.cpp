#include "standins/word/fields/field_update.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/layout/adapter/document_reader.h"
#include "standins/layout/document_layout.h"
#include "standins/layout/fields/page_numbers.h"
#include "standins/word/document/document_state.h"
#include "standins/word/fields/field_code.h"
#include "standins/word/fields/field_places.h"
#include "standins/word/font/span_font.h"
#include "standins/word/range/span_object.h"

namespace standins::word {
namespace {

/// What Word writes for a reference to a bookmark the document lacks.
constexpr std::u16string_view kMissingBookmark = u"Error! Bookmark not defined.";

std::u16string Utf16Digits(int32_t number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

/// The page number, as its section shows it, of the page that a bookmark starts on; none when
/// the layout shows no page there.
std::optional<std::u16string> BookmarkPage(DocumentState& document, const document::Bookmark& bookmark) {
  if (bookmark.startHome == nullptr || bookmark.startHome->GetStory() == nullptr) return std::nullopt;
  const document::Story& story = *bookmark.startHome->GetStory();
  layout::DocumentLayout& pages = document.Layout();
  const std::optional<int32_t> page =
      pages.PageOf(layout::LayoutStoryOf(document.Model(), story), document::BookmarkRange(bookmark).first);
  if (!page) return std::nullopt;
  const layout::Page& shown = pages.Result().pages[static_cast<size_t>(*page)];
  const auto& sections = document.Model().Sections();
  const size_t section = static_cast<size_t>(shown.section);
  const std::string format = section < sections.size() ? sections[section].pageNumberFormat : std::string();
  return layout::FormatPageNumber(shown.number, layout::PageNumberFormatOf(format));
}

std::optional<std::u16string> PageReferenceResult(DocumentState& document, std::u16string_view code) {
  const document::Bookmark* bookmark = document.Model().FindBookmark(ReferencedBookmark(code));
  if (bookmark == nullptr) return std::u16string(kMissingBookmark);
  return BookmarkPage(document, *bookmark);
}

/// The result a field with this code shows now; none for a kind not worked out here.
std::optional<std::u16string> FreshResult(DocumentState& document, std::u16string_view code) {
  switch (static_cast<::word::WdFieldType>(FieldTypeOf(code))) {
    case ::word::WdFieldType::NumPages:
      return Utf16Digits(document.Layout().PageCount());
    case ::word::WdFieldType::PageRef:
      return PageReferenceResult(document, code);
    default:
      return std::nullopt;
  }
}

/// Types the new result before the old one (inside the field) and then removes the old one.
void ReplaceResult(DocumentState& document, document::Story& story, const FieldPlace& place,
                   const std::u16string& result) {
  const int32_t start = place.ResultStart();
  const int32_t oldLength = place.ResultEnd() - start;
  InsertText(document, story, start, result, TypingFormatAt(story, start));
  const int32_t oldStart = start + static_cast<int32_t>(result.size());
  if (oldLength > 0) document.Editor().Delete(story, oldStart, oldStart + oldLength);
}

}  // namespace

bool UpdateField(DocumentState& document, document::Story& story, document::Field& field) {
  const std::optional<FieldPlace> place = PlaceOf(field);
  if (!place || place->separate < 0 || field.locked) return false;
  const std::optional<std::u16string> result =
      FreshResult(document, story.Text(place->CodeStart(), place->CodeEnd()));
  if (!result) return false;
  if (story.Text(place->ResultStart(), place->ResultEnd()) != *result)
    ReplaceResult(document, story, *place, *result);
  return true;
}

}  // namespace standins::word
