/*
 * Maps a link-view number to the PDF name of a destination's fit; any number outside 1 to 4, zero
 * included, gives "XYZ".
 */
#include "module/structmodel/destination_fit.h"

#include "module/structmodel/struct_atoms.h"

namespace vlmx {

pdf::Atom DestinationFitAtom(int32_t linkView) {
  switch (linkView) {
    case 1:
      return MakeAtom("Fit");
    case 2:
      return MakeAtom("FitH");
    case 3:
      return MakeAtom("FitV");
    case 4:
      return MakeAtom("FitB");
    default:
      return MakeAtom("XYZ");
  }
}

}  // namespace vlmx
