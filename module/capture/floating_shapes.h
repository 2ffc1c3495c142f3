// Floating shapes after the first print: shape and text-box elements with their page box,
// margins, link, section and anchor paragraph, filed per printed page; and the pages that hold a
// Word frame.
#pragma once

#include <cstdint>

#include "platform/word/forward.h"

namespace vlmx {

class CElementTable;
class DocPrepContext;

/// Acquires every floating shape (groups, their members with text, a canvas's text item) and
/// flags the pages of the frames. `frameTable` holds the text frames' paragraphs. A shape or
/// frame Word fails on is abandoned; failing to list them throws com::Error.
void AcquireNonInlineShapesInfo(DocPrepContext& context, const word::Document& document,
                                const CElementTable& frameTable);

/// One shape of the walk and, for a group, its members; `depth` is 0 for the document's shapes.
void WalkFloatingShape(DocPrepContext& context, const word::Shape& shape, const CElementTable& frameTable,
                       int32_t depth);

/// Creates, fills and files the element of one shape. Word's failures, except those of the
/// page geometry, link, media and wrap reads, throw com::Error and the element is dropped.
void AcquireFloatingShape(DocPrepContext& context, const word::Shape& shape, const CElementTable& frameTable,
                          bool hasText);

}  // namespace vlmx
