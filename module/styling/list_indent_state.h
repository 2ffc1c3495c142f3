// The indentation that the list styling remembers from one list item to the next.
#pragma once

#include <cstdint>
#include <map>

namespace vlmx {

/// Where the list items seen so far stood on the page, and the levels their indents gave.
struct ListIndentState {
  int32_t lastLeft = 0;  ///< Left edge (points) of the item that last moved the column.
  int32_t lastTop = 0;   ///< Top edge (points) of the last item seen.
  int32_t lastPage = 0;  ///< Page number of the last item seen.
  int32_t level = 0;     ///< Current level; 0 is the outermost list.
  int32_t deepestLevel = 0;
  bool queued = false;                   ///< An item went onto the list-item queue.
  std::map<int32_t, int32_t> levelLeft;  ///< Level -> left edge at which it was first reached.
};

}  // namespace vlmx
