/*
 * Puts a block object into its starting state, where a walk up m_parent must stop at an object
 * that is its own parent.
 */
#include "module/structmodel/block_element.h"

#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"

namespace vlmx {

void CreateBlockElement(CStructElem& object, const char* typeName) {
  object.m_parent = &object;
  object.m_attached = 0;
  object.m_element = NewStructElement(CurrentElementCreation(), MakeAtom(typeName));
}

}  // namespace vlmx
