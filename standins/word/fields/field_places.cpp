#include "standins/word/fields/field_places.h"

#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"

namespace standins::word {

std::optional<FieldPlace> PlaceOf(const document::Field& field) {
  if (field.beginHome == nullptr || field.endHome == nullptr) return std::nullopt;
  FieldPlace place;
  place.begin = document::PositionOf(*field.beginHome, &field, document::InlineKind::FieldBegin);
  place.end = document::PositionOf(*field.endHome, &field, document::InlineKind::FieldEnd);
  if (field.separateHome != nullptr) {
    place.separate = document::PositionOf(*field.separateHome, &field, document::InlineKind::FieldSeparate);
  }
  if (place.begin < 0 || place.end < 0) return std::nullopt;
  return place;
}

const std::vector<document::Field*>& FieldOrder::Of(const document::Story& story) {
  Cached& cached = stories_[&story];
  const uint64_t edits = story.GetDocument().EditCount();
  if (cached.structure == story.StructureVersion() && cached.edits == edits) return cached.fields;
  if (cached.structure != story.StructureVersion()) {
    cached.fields.clear();
    for (const document::FieldSpan& span : document::FieldsOf(story)) cached.fields.push_back(span.field);
  } else {
    // Typing or deleting may have removed a field, never added one: drop the ones gone.
    std::erase_if(cached.fields, [](const document::Field* field) { return !PlaceOf(*field); });
  }
  cached.structure = story.StructureVersion();
  cached.edits = edits;
  return cached.fields;
}

}  // namespace standins::word
