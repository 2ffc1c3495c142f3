/*
 * Joins a shape's link parts, adding '#' only before a sub-address, so a bare address stays
 * unchanged.
 */
#include "standins/document/model/click_target.h"

#include "standins/document/model/shape.h"

namespace standins::document {

std::u16string ClickTarget(const Shape& shape) {
  if (!shape.link) return {};
  if (shape.link->subAddress.empty()) return shape.link->address;
  return shape.link->address + u'#' + shape.link->subAddress;
}

}  // namespace standins::document
