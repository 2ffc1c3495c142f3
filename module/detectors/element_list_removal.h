// Taking grouped elements out of the tagging's element lists, so that later passes do not find
// elements that a group now holds.
#pragma once

#include "module/detectors/figure_grouping.h"

namespace vlmx {

/// Removes each element's first occurrence from every list of the map; calls `onRemoved` with
/// the key of each list that lost an element and the element.
template <typename OnRemoved>
void RemoveFromElementLists(ElementListMap& lists, const std::vector<pdf::Element>& elements,
                            OnRemoved onRemoved) {
  for (const pdf::Element& element : elements)
    for (auto& [key, list] : lists)
      for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == element) {
          list.erase(it);
          onRemoved(key, element);
          break;
        }
}

}  // namespace vlmx
