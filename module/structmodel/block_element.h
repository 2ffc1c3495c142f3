// The construction shared by the block-level objects of the objects tree (sections, tables,
// rows, cells, list elements): their own parent until a builder sets one, and an element of
// their type in the request's document.
#pragma once

#include "module/structmodel/struct_elem.h"

namespace vlmx {

/// Makes `object` its own parent, not attached, with a new element of `typeName`.
void CreateBlockElement(CStructElem& object, const char* typeName);

}  // namespace vlmx
