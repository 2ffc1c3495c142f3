// The boxes of marked-content containers, remembered while the page contents stay as they are.
// A structure element's box is the union of its containers' boxes, and an element is measured
// again for each of its ancestors; asking the library once per container saves measuring the
// same text runs over and over.
#pragma once

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Remembers container boxes on this thread for its lifetime; scopes nest, and the boxes are
/// forgotten when the outermost one closes.
class ContainerBoxMemo {
 public:
  ContainerBoxMemo();
  ~ContainerBoxMemo();
  ContainerBoxMemo(const ContainerBoxMemo&) = delete;
  ContainerBoxMemo& operator=(const ContainerBoxMemo&) = delete;
};

/// The box of a container as PageEditRead::BoundingBox gives it. Inside a ContainerBoxMemo a box
/// is asked once and kept until a call that may change page contents; a host error passes on
/// and keeps nothing.
pdf::FixedRect ContainerBox(pdf::ContentObject container);

}  // namespace vlmx
