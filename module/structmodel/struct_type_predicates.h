// Predicates on structure types that the structure rework uses.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Whether a type is "H" followed by decimal digits only (H, H1, H12 and H007, not Hx or h1).
bool IsHeadingAtom(pdf::Atom type);

/// Whether a type is "P", "LBody", "TOCI" or a heading (IsHeadingAtom).
bool IsParagraphLikeType(pdf::Atom type);

/// Whether a type is block-level. "Watermark", "Diagram", "Header" and "Footer" are only while
/// the dynamic view can still be produced (`dynamicCreation`, the value of
/// IsDynamicPDFCreationActive for the current request).
bool IsBlockLevelType(pdf::Atom type, bool dynamicCreation);

/// IsBlockLevelType for the current request: dynamic creation as the conversion context says
/// now, off when there is no context.
bool IsBlockLevelType(pdf::Atom type);

}  // namespace vlmx
