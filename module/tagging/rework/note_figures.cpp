/*
 * Moves figure-like kids out of a note to stand just before it in the note's parent, counting them
 * for the caller even when a host call fails midway.
 */
#include "module/tagging/rework/note_figures.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

bool IsLiftedType(pdf::Atom type) {
  return type == GetFigureAtom() || type == GetChartAtom() || type == GetDiagramAtom();
}

// Only direct kids are examined. With index 2, the first lifted kid goes in after position 1 and
// the next after 2, so they keep their order and the note moves down.
void LiftFigures(pdf::Element note, int32_t index, int32_t& moved) {
  pdf::Element parent;
  int32_t ignored = 0;
  CallHost(pdf::StructRead::Parent, note, &parent, &ignored);
  int32_t count = KidCountOf(note);
  for (int32_t i = 0; i < count;) {
    const StructKid kid = ReadStructKid(note, i);
    if (!kid.IsElement() || !IsLiftedType(TypeOf(kid.element))) {
      ++i;
      continue;
    }
    // Removal shifts the following kids down, so i stays put and count shrinks instead.
    RemoveElementKid(note, kid.element);
    // The library inserts after the position it is given: -1 puts the kid first.
    CallHost(pdf::StructWrite::InsertKid, parent, kid.element, index + moved - 1);
    ++moved;
    --count;
  }
}

}  // namespace

com::HRESULT HoistNoteFigures(TaggingContext& /*context*/, pdf::Element note, int32_t index, int32_t* moved) {
  int32_t lifted = 0;
  const bool done = TryHostStep("HoistNoteFigures", [&] { LiftFigures(note, index, lifted); });
  if (moved != nullptr) *moved = lifted;
  return done ? com::S_OK : com::E_FAIL;
}

}  // namespace vlmx
