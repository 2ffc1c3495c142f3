#include "standins/word/notes/note_order.h"

#include "standins/document/model/document.h"

namespace standins::word {

// A note is added without an edit report, so the count of notes is part of the stamp.
bool NoteOrder::Current(const Kept& kept, const document::Document& model) {
  return kept.edits == model.EditCount() && kept.count == model.Notes().size();
}

void NoteOrder::Stamp(Kept& kept, const document::Document& model) {
  kept.edits = model.EditCount();
  kept.count = model.Notes().size();
}

}  // namespace standins::word
