// The last step of the structure pass: no identifier that the scan wrote stays in the tree.
#pragma once

namespace vlmx {

class TaggingContext;

/// Gives every element of the structure tree whose /Alt is still a shape identifier of the scan
/// (a diagram, a picture in a nested table or in a list inside a cell, ...) its shape's own
/// texts, and every link annotation whose contents are still an identifier its shape's
/// description. A host error ends the sweep and is swallowed.
void LookupRemainingShapeIdentifiers(TaggingContext& context);

}  // namespace vlmx
