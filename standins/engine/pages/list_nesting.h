// The open lists of a run of list paragraphs: an item one level deeper than the one before it
// opens a sub-list, which stands in its parent list right after the parent's item, where the
// structure rework moves a list that stands directly in a list into that item's body.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/pdf/handles.h"

namespace standins::engine {

/// The lists open at each level of the current run of list paragraphs.
class ListNesting {
 public:
  /// Makes a new "L" element; `outermost` when it opens the run (and is placed by the caller).
  using ListMaker = std::function<pdf::Element(bool outermost)>;
  /// Attaches a sub-list to its parent list.
  using KidAttacher = std::function<void(pdf::Element parent, pdf::Element kid)>;

  /// The list that an item at `level` goes into, opening the outermost list or a sub-list as
  /// needed. A run that starts deeper than a later item keeps that later item in its outermost
  /// list, since nothing encloses it on this page.
  pdf::Element ListFor(int32_t level, const ListMaker& make, const KidAttacher& attach);
  /// Ends the run: the next item opens a new outermost list.
  void End() { open_.clear(); }
  bool Open() const { return !open_.empty(); }

 private:
  struct OpenList {
    int32_t level = 0;
    pdf::Element element;
  };
  std::vector<OpenList> open_;
};

}  // namespace standins::engine
