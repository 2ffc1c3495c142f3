// Whether a page draws with transparency: soft masks, opacities below one, blend modes other
// than Normal, or a transparency group, in its resources, its forms and its annotations.
#pragma once

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectStore;

/// Whether the page, its forms (to any depth) or its annotations' appearances use transparency.
bool PageUsesTransparency(const ObjectStore& objects, NodeId page);

}  // namespace standins::pdflib
