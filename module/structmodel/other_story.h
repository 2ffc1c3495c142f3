// COtherStory: the element of a story outside the main text (a text box's text) with the
// tables and the list element built from its Word range.
#pragma once

#include <memory>
#include <vector>

#include "module/structmodel/lists_and_paras.h"
#include "module/structmodel/struct_elem.h"
#include "module/structmodel/table_elements.h"
#include "platform/word/forward.h"

namespace vlmx {

/// A story element, untyped until its creator names it; its own parent at construction.
class COtherStory : public CStructElem {
 public:
  COtherStory();
  ~COtherStory() override;

  /// One table object per table of the range, in Word's order, then the list element. Word's
  /// failures pass to the caller.
  void BuildFromRange(const word::Range& range);

  std::vector<std::unique_ptr<CTable>> m_tables;
  std::unique_ptr<CListsAndParas> m_listsAndParas;
};

}  // namespace vlmx
