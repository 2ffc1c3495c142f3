// Putting the structure bookkeeping right before a save: parents, the parent tree, the ID tree
// and the StructParent(s) entries, all rebuilt from the tree as it stands.
#pragma once

#include <optional>

#include "standins/pdflib/content/content_cache.h"

namespace standins::pdflib {

class Document;

/// Rebuilds what the tree implies and returns the marked content it refers to; nothing when the
/// document has no structure tree.
std::optional<OwnedMarkedContent> FinishStructure(Document& document);

}  // namespace standins::pdflib
