// Word group shapes in the structure tree: a group arrives as a "Figure" that carries the
// group's identifier, with one nested "Figure" per member. A group whose members have no
// identifiers (no descriptions) of their own becomes one figure holding the members' content.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Whether groups are straightened ("EnableVellumixGroupImagesTagCorrectionFeature", on when
/// absent; read once per process).
bool IsGroupImagesTagCorrectionEnabled();

/// Straightens the element of every group shape that the scan recorded. A host error ends the
/// pass; the groups done keep their changes.
void AttachNamedShapeElements(TaggingContext& context);

/// Straightens one group element: nested figures that hold two or more figure-like kids first,
/// then, when no kid carries an identifier and the element does, each member "Figure" (one
/// without a text box) gives way to its own kids, in order. `roleMap` may be the null object:
/// the element's own tree's is taken. A host error ends the correction of this element.
void CorrectGroupedFigureTags(pdf::Document document, pdf::Element element, pdf::Object roleMap);

/// Counts into `*counter` the kids of `element` that are of `type` or role-mapped to it (for
/// "Figure" also text boxes and figures holding one); a `type` element that holds such elements
/// counts through them instead of itself. True when any was found; a host error ends the count
/// with what was reached.
bool CountFigureLikeKids(pdf::Element element, pdf::Atom type, int32_t* counter, pdf::Object roleMap);

}  // namespace vlmx
