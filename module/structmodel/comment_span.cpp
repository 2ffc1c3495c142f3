/*
 * Creates the comment's element from the current creation settings; under PDF/A it returns early,
 * and the m_element left empty makes StandsAside() true.
 */
#include "module/structmodel/comment_span.h"

#include "module/structmodel/element_context.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"

namespace vlmx {

CComment::CComment() {
  const ElementCreation how = CurrentElementCreation();
  if (how.pdfA) return;
  CreateStructElement(how.document, &m_element, MakeAtom("Annot"), how.dynamicCreation);
}

}  // namespace vlmx
