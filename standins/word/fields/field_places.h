// The fields of each story in document order, and where a field's parts stand.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "standins/document/edit/change.h"

namespace standins::document {
class Document;
class Field;
class Paragraph;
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
/// again only after paragraphs were added or removed; typing moves the fields, not their order,
/// so between such changes only the fields homed in the paragraphs an edit touched are looked at
/// again, and a field's place is measured when a query reaches it.
class FieldOrder : public document::ChangeObserver {
 public:
  /// Watches the edits of `document`, which must outlive the order.
  explicit FieldOrder(document::Document& document);
  ~FieldOrder() override;
  FieldOrder(const FieldOrder&) = delete;
  FieldOrder& operator=(const FieldOrder&) = delete;

  /// The fields of `story` that still stand in it, in order.
  const std::vector<document::Field*>& Of(const document::Story& story);
  /// The fields of `story` that begin before `end` (or at `start` for an empty span) and end at
  /// or after `start`, in order; found by a binary search over the fields' order.
  std::vector<document::Field*> Between(const document::Story& story, int32_t start, int32_t end);
  /// The field `offset` places after `field` in the order of `story` (before it for a negative
  /// offset); null past either end or for a field not in the story.
  document::Field* Beside(const document::Story& story, const document::Field& field, int32_t offset);

  /// Notes the paragraphs where an edit may have removed a field.
  void OnChange(const document::Change& change) override;

 private:
  struct Cached {
    uint64_t structure = UINT64_MAX;
    std::vector<document::Field*> fields;
    /// Whether the begins of `fields` stood in order when the order was last worked out; edits
    /// that keep the paragraphs keep it.
    bool ordered = false;
    /// For each of `fields`, the one among it and those before it that ends furthest; which one
    /// that is does not change while the order holds.
    std::vector<size_t> reachOwner;
    /// The places of `fields`, each valid while its stamp is the document's edit count.
    std::vector<FieldPlace> places;
    std::vector<uint64_t> measuredAt;
    /// The fields homed in each paragraph, and the paragraphs edited since the fields were checked.
    std::unordered_multimap<const document::Paragraph*, size_t> homed;
    std::unordered_set<const document::Paragraph*> touched;
    bool touchedAnywhere = false;
    /// Where each of `fields` stands in it, made when first asked for after a change.
    std::unordered_map<const document::Field*, size_t> index;
  };
  Cached& Current(const document::Story& story);
  void Recount(Cached& cached, const document::Story& story);
  void DropDeleted(Cached& cached);
  void Reindex(Cached& cached);
  const FieldPlace& PlaceAt(Cached& cached, size_t i);
  document::Document& document_;
  std::map<const document::Story*, Cached> stories_;
};

}  // namespace standins::word
