/*
 * Keeps a stack of open lists, outermost first, and picks from it the list that each new item
 * joins. AddItem asks ListFor for that list, then records the item as its last, which is where a
 * deeper list will hang.
 */
#include "module/capture/list_grouping.h"

#include <memory>

#include "module/marking/doc_prep_context.h"
#include "module/structmodel/list_item_body.h"
#include "module/structmodel/lists_and_paras.h"
#include "module/structmodel/paragraph.h"

namespace vlmx {

void ListGrouping::AddItem(CParagraph& item, int32_t level, CStructElem* container) {
  OpenList& open = ListFor(level, container);
  item.SetTypeName(u"LI");
  item.m_parent = open.list;
  open.lastItem = &item;
}

void ListGrouping::End() {
  open_.clear();
  container_ = nullptr;
}

// With items at levels 1, 3 and 2, the second opens a list in the first item's body; the third
// closes that list and opens another in the same body.
ListGrouping::OpenList& ListGrouping::ListFor(int32_t level, CStructElem* container) {
  if (container != container_) End();
  container_ = container;
  if (open_.empty()) {
    open_.push_back({level, &NewList(container), nullptr});
    return open_.back();
  }
  while (open_.size() > 1 && open_.back().level > level) open_.pop_back();
  // The outermost list is not popped above, so a run that begins at level 3 keeps its list for a
  // later item at level 1.
  OpenList& outer = open_.back();
  if (outer.level < level && outer.lastItem != nullptr) {
    CParagraph& body = ListBodyOf(context_, *outer.lastItem);
    open_.push_back({level, &NewList(&body), nullptr});
  }
  return open_.back();
}

CListsAndParas& ListGrouping::NewList(CStructElem* parent) {
  CListsAndParas& list = *context_.mainTextLists.emplace_back(std::make_unique<CListsAndParas>());
  if (parent != nullptr) list.m_parent = parent;
  return list;
}

}  // namespace vlmx
