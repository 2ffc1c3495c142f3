// ListGrouping: the main text's list paragraphs as "LI" elements of "L" elements, one list per
// run of items and level.
#pragma once

#include <cstdint>
#include <vector>

namespace vlmx {

class CListsAndParas;
class CParagraph;
class CStructElem;
class DocPrepContext;

/// Groups consecutive list items of one container. An item one level deeper than the item
/// before opens a list inside that item's "LBody"; a shallower item goes back to the list of its
/// level. The lists belong to the context, which also lists them for their attributes.
class ListGrouping {
 public:
  explicit ListGrouping(DocPrepContext& context) : context_(context) {}

  /// Makes the paragraph an "LI" of the list of `level` inside `container` (null: the item's
  /// section).
  void AddItem(CParagraph& item, int32_t level, CStructElem* container);
  /// Ends every open list: the next item starts a new one.
  void End();

 private:
  struct OpenList {
    int32_t level = 0;
    CListsAndParas* list = nullptr;
    CParagraph* lastItem = nullptr;
  };

  OpenList& ListFor(int32_t level, CStructElem* container);
  CListsAndParas& NewList(CStructElem* parent);

  DocPrepContext& context_;
  std::vector<OpenList> open_;
  CStructElem* container_ = nullptr;
};

}  // namespace vlmx
