// CListsAndParas: the "L" element that every text-box story and table cell owns for the lists
// and paragraphs of its range. The page tagging makes the output's lists from the printed
// content, so nothing is parented below this element and it is never attached to the tree.
#pragma once

#include <memory>
#include <vector>

#include "module/structmodel/struct_elem.h"
#include "platform/word/forward.h"

namespace vlmx {

/// A list-and-paragraph element; its owner sets its parent.
class CListsAndParas : public CStructElem {
 public:
  /// Its own parent, not attached, with its "L" element.
  CListsAndParas();
  ~CListsAndParas() override;

  /// Walks the range's paragraphs as Word gives them and records nothing; Word's failures pass
  /// to the caller.
  void WalkParagraphs(const word::Paragraphs& paragraphs);

  std::vector<std::unique_ptr<CStructElem>> m_kids;  ///< Stays empty.
};

/// Rewrites the start and end indents of the list's kids relative to the list's box: a kid's
/// "StartIndent" is its left edge less the list's, its "EndIndent" the list's right edge less
/// its own. A list or kid without marked content is left alone.
void AdjustKidIndentAttributes(CListsAndParas& list);

}  // namespace vlmx
