/*
 * Keeps a cached field list for each story and repairs it lazily. An edit only leaves a note in
 * the cache; the next query compares the story's structure version, then either recounts the
 * fields or drops those whose marks are gone. Positions are cached separately, stamped with the
 * document's edit count, so a query after an edit measures just the places it reads. Queries
 * therefore go through Current before they touch the cached vectors, which run parallel by field
 * index.
 */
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
  // A negative begin or end means the mark isn't in its home paragraph any more. A separator that
  // isn't found doesn't make the field deleted; its negative position reads as a field without a
  // result.
  if (place.begin < 0 || place.end < 0) return std::nullopt;
  return place;
}

namespace {

/// The first of [0, count) for which `holds` is true; `holds` is false before it and true after.
template <typename Holds>
size_t FirstWhere(size_t count, Holds holds) {
  size_t low = 0, high = count;
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (holds(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

}  // namespace

FieldOrder::FieldOrder(document::Document& document) : document_(document) { document_.AddObserver(this); }

FieldOrder::~FieldOrder() { document_.RemoveObserver(this); }

void FieldOrder::OnChange(const document::Change& change) {
  // Only text edits and removed items can take a field's marks away; anything that adds or
  // moves paragraphs changes the story's structure, which recounts the fields.
  if (change.kind != document::ChangeKind::Text && change.kind != document::ChangeKind::Object) return;
  if (change.story == nullptr || change.paragraph == nullptr) {
    // Without a story and paragraph the edit can't be pinned down, so every cached story has all
    // its fields checked at its next query.
    for (auto& [story, cached] : stories_) cached.touchedAnywhere = true;
    return;
  }
  const auto found = stories_.find(change.story);
  // A story not cached yet needs no note, because its first query counts the fields afresh.
  if (found != stories_.end()) found->second.touched.insert(change.paragraph);
}

// The reference is to the cache itself: a later query after an edit may change the list under a
// caller that still holds it.
const std::vector<document::Field*>& FieldOrder::Of(const document::Story& story) {
  return Current(story).fields;
}

FieldOrder::Cached& FieldOrder::Current(const document::Story& story) {
  // Creates the entry on first use; its initial structure stamp then leads to a recount.
  Cached& cached = stories_[&story];
  if (cached.structure != story.StructureVersion()) {
    Recount(cached, story);
  } else if (cached.touchedAnywhere || !cached.touched.empty()) {
    DropDeleted(cached);
  }
  return cached;
}

void FieldOrder::Recount(Cached& cached, const document::Story& story) {
  cached.fields.clear();
  for (const document::FieldSpan& span : document::FieldsOf(story)) cached.fields.push_back(span.field);
  cached.structure = story.StructureVersion();
  Reindex(cached);
}

void FieldOrder::DropDeleted(Cached& cached) {
  std::unordered_set<size_t> suspects;
  if (cached.touchedAnywhere) {
    // No paragraph is known, so every field is a suspect.
    for (size_t i = 0; i < cached.fields.size(); ++i) suspects.insert(i);
  } else {
    for (const document::Paragraph* paragraph : cached.touched) {
      const auto [from, to] = cached.homed.equal_range(paragraph);
      // A field with all its marks in one paragraph is listed there three times; the set reduces
      // that to one check.
      for (auto it = from; it != to; ++it) suspects.insert(it->second);
    }
  }
  // Cleared before the early return below, or the same paragraphs would be checked again at each
  // query.
  cached.touched.clear();
  cached.touchedAnywhere = false;
  std::unordered_set<const document::Field*> deleted;
  for (const size_t i : suspects) {
    if (!PlaceOf(*cached.fields[i])) deleted.insert(cached.fields[i]);
  }
  if (deleted.empty()) return;
  std::erase_if(cached.fields,
                [&deleted](const document::Field* field) { return deleted.count(field) != 0; });
  // Erasing shifts the later fields down, so every index held in the other members has to be
  // rebuilt.
  Reindex(cached);
}

void FieldOrder::Reindex(Cached& cached) {
  const size_t count = cached.fields.size();
  cached.places.assign(count, FieldPlace{});
  // This stamp forces PlaceAt to measure each field in the loop below.
  cached.measuredAt.assign(count, UINT64_MAX);
  cached.reachOwner.assign(count, 0);
  cached.homed.clear();
  cached.index.clear();
  cached.touched.clear();
  cached.touchedAnywhere = false;
  cached.ordered = true;
  for (size_t i = 0; i < count; ++i) {
    const FieldPlace& place = PlaceAt(cached, i);
    if (i > 0 && place.begin < cached.places[i - 1].begin) cached.ordered = false;
    const size_t before = i > 0 ? cached.reachOwner[i - 1] : i;
    // With ends at 20, 8 and 30 the owners are 0, 0 and 2: the second field lies inside the first,
    // so the first still reaches furthest. On a tie the earlier field stays.
    cached.reachOwner[i] = place.end > cached.places[before].end ? i : before;
    const document::Field& field = *cached.fields[i];
    for (const document::Paragraph* home : {field.beginHome, field.separateHome, field.endHome}) {
      if (home != nullptr) cached.homed.emplace(home, i);
    }
  }
}

const FieldPlace& FieldOrder::PlaceAt(Cached& cached, size_t i) {
  const uint64_t edits = document_.EditCount();
  if (cached.measuredAt[i] != edits) {
    // A field without a place reads as the default one, at 0. Current has dropped the deleted
    // fields by the time a query gets here.
    cached.places[i] = PlaceOf(*cached.fields[i]).value_or(FieldPlace{});
    cached.measuredAt[i] = edits;
  }
  return cached.places[i];
}

document::Field* FieldOrder::Beside(const document::Story& story, const document::Field& field,
                                    int32_t offset) {
  Cached& cached = Current(story);
  if (cached.index.empty()) {
    for (size_t i = 0; i < cached.fields.size(); ++i) cached.index.emplace(cached.fields[i], i);
  }
  const auto found = cached.index.find(&field);
  if (found == cached.index.end()) return nullptr;
  // Widened and signed, so that index 0 with offset -1 becomes -1 and is refused below instead of
  // wrapping round.
  const int64_t at = static_cast<int64_t>(found->second) + offset;
  if (at < 0 || at >= static_cast<int64_t>(cached.fields.size())) return nullptr;
  return cached.fields[static_cast<size_t>(at)];
}

std::vector<document::Field*> FieldOrder::Between(const document::Story& story, int32_t start, int32_t end) {
  Cached& cached = Current(story);
  // For an empty span at 5 the limit is 6, so a field beginning at 5 is still found.
  const int32_t limit = std::max(end, start + 1);
  std::vector<document::Field*> found;
  // A binary search needs the begins in order; when they aren't, each field is measured instead.
  if (!cached.ordered) {
    for (document::Field* field : cached.fields) {
      const std::optional<FieldPlace> place = PlaceOf(*field);
      if (place && place->begin < limit && place->end >= start) found.push_back(field);
    }
    return found;
  }
  // Fields before the first that reaches `start` end too early; those from the first that begins
  // at `limit` begin too late.
  const size_t count = cached.fields.size();
  // A field's own end can't be searched for, since nested fields end before their parents. The
  // furthest end so far never falls, so it can.
  const size_t first =
      FirstWhere(count, [&](size_t i) { return PlaceAt(cached, cached.reachOwner[i]).end >= start; });
  const size_t last = FirstWhere(count, [&](size_t i) { return PlaceAt(cached, i).begin >= limit; });
  for (size_t i = first; i < last; ++i) {
    // The range can still hold nested fields that end too early: with fields 0 to 20 and 5 to 8
    // and a start of 10, both are in it and only the outer one is kept.
    if (PlaceAt(cached, i).end >= start) found.push_back(cached.fields[i]);
  }
  return found;
}

}  // namespace standins::word
