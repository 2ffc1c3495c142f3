#include "module/detectors/figure_text_boxes.h"

#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"

namespace vlmx {

namespace {

bool HoldsTextBox(pdf::Element element, bool deep) {
  for (int32_t i = 0; i < KidCountOf(element); ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (!kid.IsElement()) continue;
    if (TypeOf(kid.element) == GetTextBoxAtom()) return true;
    if (deep && HoldsTextBox(kid.element, true)) return true;
  }
  return false;
}

}  // namespace

bool FigureHasTextBoxKid(pdf::Element element, bool deep) {
  if (element.IsNone() || TypeOf(element) != GetFigureAtom()) return false;
  return HoldsTextBox(element, deep);
}

}  // namespace vlmx
