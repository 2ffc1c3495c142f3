/*
 * Creates the structure element of a shape's link in the current creation context.
 */
#include "module/structmodel/shape_link.h"

#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"

namespace vlmx {

CShapeLink::CShapeLink() { m_element = NewStructElement(CurrentElementCreation(), GetLinkAtom()); }

}  // namespace vlmx
