// The structure element of a media record, under the engine's link element.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct MediaAnnotParams;

/// "Link" for links, "Annot" for 3D and media objects, "Unknown" for any other kind.
pdf::Atom MediaStructTypeAtom(int32_t kind);

/// Gives the record an element of its own as the last kid of the engine's element, and moves the
/// engine element's kids into it up to the first object reference; the marked content of 3D and
/// media placeholders leaves the tree. Nothing without an engine element.
void CreateMediaStructElement(MediaAnnotParams& record, pdf::Document document);

}  // namespace vlmx
