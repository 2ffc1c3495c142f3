// Where a check-box form field's square lies on its line. The page draws the square and the form
// widget covers it, so both take the place from here.
#pragma once

#include "standins/layout/pages/page.h"

namespace standins::layout {

/// The square of a check box whose room starts at `x` on a line: 0.8 line heights wide
/// (`kCheckBoxShare`), at most `room` wide so that it covers no text after it, centred on the
/// line's height.
Rect CheckBoxSquare(double x, double lineTop, double lineHeight, double room);

}  // namespace standins::layout
