/*
 * Keeps a stack of open lists whose levels rise towards the top, and answers with the top one
 * after dropping deeper lists.
 */
#include "standins/engine/pages/list_nesting.h"

namespace standins::engine {

pdf::Element ListNesting::ListFor(int32_t level, const ListMaker& make, const KidAttacher& attach) {
  if (open_.empty()) {
    open_.push_back({level, make(true)});
    return open_.back().element;
  }
  while (open_.size() > 1 && open_.back().level > level) open_.pop_back();
  // After levels 0 and 2, an item at level 1 drops the list of 2 and opens a new sub-list under 0.
  if (open_.back().level < level) {
    const pdf::Element sublist = make(false);
    attach(open_.back().element, sublist);
    open_.push_back({level, sublist});
  }
  return open_.back().element;
}

}  // namespace standins::engine
