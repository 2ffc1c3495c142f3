// Putting a new group element into the tree in place of the elements moved into it.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// A group element that takes the place of the kids moved into it. Place() inserts it into the
/// parent the kids came from, after the kid at `index` (-1 first); when an error cuts the moving
/// short, the guard inserts it on the way out, so that the kids moved so far stay in the tree.
class GroupPlacement {
 public:
  GroupPlacement(pdf::Element group, int32_t index) : group_(group), index_(index) {}
  ~GroupPlacement();
  GroupPlacement(const GroupPlacement&) = delete;
  GroupPlacement& operator=(const GroupPlacement&) = delete;

  /// A kid left `parent` for the group.
  void Moved(pdf::Element parent) {
    parent_ = parent;
    holdsKids_ = true;
  }
  /// Inserts the group (once). Host errors pass.
  void Place();

 private:
  pdf::Element group_;
  pdf::Element parent_;
  int32_t index_;
  bool holdsKids_ = false;
  bool placed_ = false;
};

}  // namespace vlmx
