// The text lines of a structure element: their height, their number and the first run's box.
#pragma once

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// The number of text lines of an element: its box height over its line height, rounded up
/// from a quarter line; 0 without a line height. Opens no frame.
int CountTextLines(pdf::Element element, bool ignoreEmpty);

/// CountTextLines for a caller that has the element's box (as GetStructElemBBox gives it with the
/// same `ignoreEmpty`) already, so that the box is not gathered twice.
int CountTextLinesInBox(pdf::Element element, const pdf::FixedRect& box, bool ignoreEmpty);

/// Whether an element has one or two text lines. A host error gives false.
bool HasOneOrTwoLines(pdf::Element element);

/// The line height of an element in 16.16 units: of a list item its first body's first marked
/// content, else the first marked content or "Reference" kid. With `ignoreEmpty` (and the flag
/// "HHIgnoreEmptyMCInLineCount" on) the largest height of non-white content. Opens no frame.
double GetElementLineHeight(pdf::Element element, bool ignoreEmpty);

/// The largest first-run height of an element's marked content that is not only white space,
/// descending into element kids. A host error keeps the largest found so far.
double GetLineHeightIgnoringEmptyContent(pdf::Element element);

/// The height of the first run of the first text object in a page object (entering
/// containers); 0 when there is none. Opens no frame.
double GetFirstTextRunHeight(pdf::ContentObject object);

/// The box of the first text run of an element, skipping figures and inline shapes; false when
/// there is none or on a host error.
bool GetFirstTextRunBBox(pdf::Element element, pdf::FixedRect* out);

/// The box of the first run of the first text object in a page object; false without one or on
/// a host error.
bool GetFirstTextRunBBoxInContent(pdf::ContentObject object, pdf::FixedRect* out);

}  // namespace vlmx
