#include "standins/word/fields/field_places.h"

#include <algorithm>
#include <climits>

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
  return Current(story).fields;
}

FieldOrder::Cached& FieldOrder::Current(const document::Story& story) {
  Cached& cached = stories_[&story];
  const uint64_t edits = story.GetDocument().EditCount();
  if (cached.structure == story.StructureVersion() && cached.edits == edits) return cached;
  if (cached.structure != story.StructureVersion()) {
    cached.fields.clear();
    for (const document::FieldSpan& span : document::FieldsOf(story)) cached.fields.push_back(span.field);
  } else {
    // Typing or deleting may have removed a field, never added one: drop the ones gone.
    std::erase_if(cached.fields, [](const document::Field* field) { return !PlaceOf(*field); });
  }
  cached.structure = story.StructureVersion();
  cached.edits = edits;
  cached.index.clear();
  return cached;
}

document::Field* FieldOrder::Beside(const document::Story& story, const document::Field& field,
                                    int32_t offset) {
  Cached& cached = Current(story);
  if (cached.index.empty()) {
    for (size_t i = 0; i < cached.fields.size(); ++i) cached.index.emplace(cached.fields[i], i);
  }
  const auto found = cached.index.find(&field);
  if (found == cached.index.end()) return nullptr;
  const int64_t at = static_cast<int64_t>(found->second) + offset;
  if (at < 0 || at >= static_cast<int64_t>(cached.fields.size())) return nullptr;
  return cached.fields[static_cast<size_t>(at)];
}

void FieldOrder::MeasurePlaces(Cached& cached) {
  cached.places.clear();
  cached.reach.clear();
  cached.placesEdits = cached.edits;
  int32_t reach = INT32_MIN;
  for (const document::Field* field : cached.fields) {
    const FieldPlace place = PlaceOf(*field).value_or(FieldPlace{});
    if (!cached.places.empty() && place.begin < cached.places.back().begin) {
      cached.places.clear();
      cached.reach.clear();
      return;
    }
    reach = std::max(reach, place.end);
    cached.places.push_back(place);
    cached.reach.push_back(reach);
  }
}

std::vector<document::Field*> FieldOrder::Between(const document::Story& story, int32_t start, int32_t end) {
  Cached& cached = Current(story);
  if (cached.placesEdits != cached.edits) MeasurePlaces(cached);
  const int32_t limit = std::max(end, start + 1);
  std::vector<document::Field*> found;
  if (cached.places.size() != cached.fields.size()) {
    for (document::Field* field : cached.fields) {
      const std::optional<FieldPlace> place = PlaceOf(*field);
      if (place && place->begin < limit && place->end >= start) found.push_back(field);
    }
    return found;
  }
  // Fields before the first that reaches `start` end too early; those from the first that begins
  // at `limit` begin too late.
  const auto first = std::lower_bound(cached.reach.begin(), cached.reach.end(), start);
  const auto last = std::lower_bound(cached.places.begin(), cached.places.end(), limit,
                                     [](const FieldPlace& place, int32_t at) { return place.begin < at; });
  for (size_t i = static_cast<size_t>(first - cached.reach.begin());
       i < static_cast<size_t>(last - cached.places.begin()); ++i) {
    if (cached.places[i].end >= start) found.push_back(cached.fields[i]);
  }
  return found;
}

}  // namespace standins::word
