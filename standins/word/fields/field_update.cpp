#include "standins/word/fields/field_update.h"

#include <optional>
#include <string>

#include "platform/word/constants.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/story.h"
#include "standins/layout/document_layout.h"
#include "standins/word/document/document_state.h"
#include "standins/word/fields/field_code.h"
#include "standins/word/fields/field_places.h"
#include "standins/word/font/span_font.h"
#include "standins/word/range/span_object.h"

namespace standins::word {
namespace {

/// The result a field of this kind shows now; none for a kind not worked out here.
std::optional<std::u16string> FreshResult(DocumentState& document, int32_t type) {
  if (type != static_cast<int32_t>(::word::WdFieldType::NumPages)) return std::nullopt;
  const std::string pages = std::to_string(document.Layout().PageCount());
  return std::u16string(pages.begin(), pages.end());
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
      FreshResult(document, FieldTypeOf(story.Text(place->CodeStart(), place->CodeEnd())));
  if (!result) return false;
  if (story.Text(place->ResultStart(), place->ResultEnd()) != *result)
    ReplaceResult(document, story, *place, *result);
  return true;
}

}  // namespace standins::word
