// The document's footnotes and endnotes in the order of their references, kept between edits so
// that asking for the collection once per note does not place every note each time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace standins::document {
class Document;
class Note;
}  // namespace standins::document

namespace standins::word {

/// The document-wide order of each kind of note, worked out again after any edit.
class NoteOrder {
 public:
  /// The notes of one kind in order, from `order` when the kept list is out of date.
  template <typename Order>
  const std::vector<document::Note*>& Of(const document::Document& model, bool endnotes, Order order) {
    Kept& kept = endnotes ? endnotes_ : footnotes_;
    if (!Current(kept, model)) {
      kept.notes = order();
      Stamp(kept, model);
    }
    return kept.notes;
  }

 private:
  struct Kept {
    uint64_t edits = UINT64_MAX;
    size_t count = SIZE_MAX;
    std::vector<document::Note*> notes;
  };
  static bool Current(const Kept& kept, const document::Document& model);
  static void Stamp(Kept& kept, const document::Document& model);

  Kept footnotes_, endnotes_;
};

}  // namespace standins::word
