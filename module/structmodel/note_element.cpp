#include "module/structmodel/note_element.h"

#include <string>

#include "module/include/hft_table.h"
#include "module/structmodel/block_element.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

/// Notes are told apart by "note-" and their number in the document, in footnotes and endnotes
/// alike, so that a reference can point at its note.
std::string NoteIdentifier(size_t number) { return "note-" + std::to_string(number); }

void IdentifyNote(const CStructElem& note, size_t number) {
  const std::string id = NoteIdentifier(number);
  const pdf::Object text = CallHost(pdf::PdfObj::NewString, CurrentObjDocument(), false, id.data(),
                                    static_cast<int32_t>(id.size()));
  CallHost(pdf::PdfObj::DictPut, note.m_element, MakeAtom("ID"), text);
}

}  // namespace

CNoteElement::CNoteElement(NoteKind kind, size_t number) : m_kind(kind) {
  CreateBlockElement(*this, kind == NoteKind::Footnote ? "Footnote" : "Endnote");
  IdentifyNote(*this, number);
}

CNoteElement::~CNoteElement() = default;

}  // namespace vlmx
