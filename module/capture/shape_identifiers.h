// Identifiers of the document's floating and inline shapes, written into their alternative text.
//
// An identifier starts from the locator of the shape's anchor paragraph (P12, P12L3, P12C2T1):
//   floating shape         base + "#y" + n           P12#y1, P12#y2
//   text box               base + "TB" + i [+ "bA"]  P12TB4#y1, P12TB4bA#y1 (border added)
//   inline shape in a box  text-box base + "inTB" + j P12TB4inTB2
//   inline shape           base + "#yIS" + n         P7L2#yIS1
// n numbers the shapes of one base in document order, i is the index in Document.Shapes and j
// the index in the text box's own inline shapes.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/word/forward.h"

namespace vlmx {

class TaggingContext;

/// Identifies every floating and inline shape of the main story and files what the later stages
/// need about it. E_FAIL when an error escaped the handling of one shape.
com::HRESULT CollectTextBoxes(TaggingContext& context);

/// The shape's text frame, or a null one when Word refuses or gives none.
word::TextFrame GetShapeTextFrame(const word::Shape& shape);

}  // namespace vlmx
