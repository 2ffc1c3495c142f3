// The fields of each story in document order, and where a field's parts stand.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace standins::document {
class Field;
class Story;
}  // namespace standins::document

namespace standins::word {

/// Where a field's marks stand; `separate` is -1 for a field without a result.
struct FieldPlace {
  int32_t begin = 0, separate = -1, end = 0;
  /// After the begin mark up to the separator (or the end).
  int32_t CodeStart() const { return begin + 1; }
  int32_t CodeEnd() const { return separate >= 0 ? separate : end; }
  /// After the separator up to the end; empty without a separator.
  int32_t ResultStart() const { return separate >= 0 ? separate + 1 : end; }
  int32_t ResultEnd() const { return end; }
};

/// Where `field` stands now; none once it was deleted.
std::optional<FieldPlace> PlaceOf(const document::Field& field);

/// The fields of each story in document order, nested ones included. The order is worked out
/// again only after paragraphs were added or removed; typing moves the fields, not their order.
class FieldOrder {
 public:
  /// The fields of `story` that still stand in it, in order.
  const std::vector<document::Field*>& Of(const document::Story& story);
  /// The fields of `story` that begin before `end` (or at `start` for an empty span) and end at
  /// or after `start`, in order; found by a binary search over places kept until the next edit.
  std::vector<document::Field*> Between(const document::Story& story, int32_t start, int32_t end);
  /// The field `offset` places after `field` in the order of `story` (before it for a negative
  /// offset); null past either end or for a field not in the story.
  document::Field* Beside(const document::Story& story, const document::Field& field, int32_t offset);

 private:
  struct Cached {
    uint64_t structure = UINT64_MAX;
    uint64_t edits = UINT64_MAX;
    std::vector<document::Field*> fields;
    /// The places of `fields` and the furthest end among each field and those before it, as of
    /// `placesEdits`; empty when the begins are not in order.
    std::vector<FieldPlace> places;
    std::vector<int32_t> reach;
    uint64_t placesEdits = UINT64_MAX;
    /// Where each of `fields` stands in it, made when first asked for after a change.
    std::unordered_map<const document::Field*, size_t> index;
  };
  Cached& Current(const document::Story& story);
  void MeasurePlaces(Cached& cached);
  std::map<const document::Story*, Cached> stories_;
};

}  // namespace standins::word
