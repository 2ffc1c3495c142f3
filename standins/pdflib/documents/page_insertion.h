// Inserting the pages of one document into another.
#pragma once

#include <cstdint>

namespace standins::pdflib {

class Document;

/// Copies `count` pages of `source` from `first` into `target` after `afterIndex` (-2 appends),
/// with their resources and annotations. References to pages that are not copied (link
/// destinations) become null, so no other page comes along.
void InsertPages(Document& target, int32_t afterIndex, Document& source, int32_t first, int32_t count);

}  // namespace standins::pdflib
