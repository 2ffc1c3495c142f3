// What is read of page contents, remembered while they stay as they are.
//
// A structure element's box is the union of its containers' boxes, and an element is measured
// again for each of its ancestors; a paragraph is asked whether it is only white space by the
// styler, the heading detector and the caption finder in turn. Asking the library once per
// container or text object saves reading the same text runs over and over.
#pragma once

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Remembers reads of page contents on this thread for its lifetime; scopes nest, and what was
/// read is forgotten when the outermost one closes.
class PageContentMemo {
 public:
  PageContentMemo();
  ~PageContentMemo();
  PageContentMemo(const PageContentMemo&) = delete;
  PageContentMemo& operator=(const PageContentMemo&) = delete;
};

/// The box of a container as PageEditRead::BoundingBox gives it. Inside a PageContentMemo a box
/// is asked once and kept until a call that may change page contents; a host error passes on
/// and keeps nothing.
pdf::FixedRect ContainerBox(pdf::ContentObject container);

/// Whether a text object is only white space, as `ask` tells. Inside a PageContentMemo the
/// answer is asked once per object and kept as a box is; outside one, `ask` is called each time.
bool RememberedTextWhitespace(pdf::ContentObject text, bool (*ask)(pdf::ContentObject));

}  // namespace vlmx
