// The structure element of a media record, under the engine's link element.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct MediaAnnotParams;

/// "Link" for links, "Annot" for 3D and media objects, "Unknown" for any other kind.
pdf::Atom MediaStructTypeAtom(int32_t kind);

/// Gives the record an element of its own as the last kid of the engine's element, and moves the
/// engine element's kids into it up to the first object reference. Nothing without an engine
/// element.
void CreateMediaStructElement(MediaAnnotParams& record, pdf::Document document);

/// The record's own element (kid 0 of the engine's element); none when it has none.
pdf::Element MediaStructElementOf(const MediaAnnotParams& record);

/// Takes the marked content of a 3D or media object's printed picture out of the record's own
/// element, once an annotation stands in the picture's place and the picture leaves the page.
void DropPrintedPictureTags(const MediaAnnotParams& record);

}  // namespace vlmx
