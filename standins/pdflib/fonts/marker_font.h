// The font of marker runs: a Type 3 font of our own, named "DOVovadA", whose glyphs draw nothing
// and advance nothing, so that marker text sits in the page without showing or moving anything.
#pragma once

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// The name that marker fonts carry, which readers of marker runs look for.
inline constexpr const char* kMarkerFontName = "DOVovadA";

/// The marker font of a document, made on first use; its codes are the bytes 32 to 126, whose
/// text is the same ASCII character.
NodeId MarkerFont(Document& document);

}  // namespace standins::pdflib
