// CSection: one section of the Word document as a "Sect" element below the tree root, with its
// language and its text columns.
#pragma once

#include <cstdint>

#include "module/structmodel/struct_elem.h"
#include "platform/word/forward.h"

namespace vlmx {

/// A "Sect" element; the objects-tree build inserts it under the root.
class CSection : public CStructElem {
 public:
  /// Its own parent, not attached, with its "Sect" element.
  CSection();

  /// Puts /Lang from the language of the section's text; nothing for mixed or unknown
  /// languages. Word's failures pass to the caller.
  void SetLanguage(const word::Section& section);

  /// Text columns of the section as last read; 1 when reading failed.
  int32_t m_columnCount = 1;
};

/// Reads the section's text columns into `object` and, for two or more, sets the context's
/// multi-column flag and writes ColumnCount, ColumnWidths and ColumnGap in a "Layout" object.
void WriteSectionColumnAttributes(CSection& object, const word::Section& section);

}  // namespace vlmx
