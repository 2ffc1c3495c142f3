#include "module/structmodel/note_element.h"

#include "module/structmodel/block_element.h"

namespace vlmx {

CNoteElement::CNoteElement(NoteKind kind) : m_kind(kind) {
  CreateBlockElement(*this, kind == NoteKind::Footnote ? "Footnote" : "Endnote");
}

CNoteElement::~CNoteElement() = default;

}  // namespace vlmx
