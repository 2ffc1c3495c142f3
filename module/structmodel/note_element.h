// CNoteElement: one footnote or endnote of the Word document as a "Footnote" or "Endnote"
// element, the parent of the note's paragraphs.
#pragma once

#include <cstddef>

#include "module/structmodel/struct_elem.h"

namespace vlmx {

/// Which story a note comes from.
enum class NoteKind { Footnote, Endnote };

/// A note element; its own parent, not attached, until the page tagging places it under the
/// section of its first paragraph. Its /ID holds its number, unique among the document's notes.
class CNoteElement : public CStructElem {
 public:
  CNoteElement(NoteKind kind, size_t number);
  ~CNoteElement() override;

  NoteKind Kind() const { return m_kind; }

 private:
  NoteKind m_kind;
};

}  // namespace vlmx
