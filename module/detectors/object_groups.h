// How the object associator puts a page's objects into groups: objects whose boxes overlap
// enough, and paragraphs that lie almost wholly inside an object, belong together.
#pragma once

#include <list>
#include <vector>

#include "module/detectors/element_boxes.h"

namespace vlmx {

/// An object of a page and whether it counts as a paragraph.
struct AssociableObject {
  ElementBoxEntry entry;
  bool paragraph = false;
};

/// A group: its members in chain order, the head first.
using AssociableGroup = std::vector<AssociableObject>;

/// Whether two objects belong together: more than 15 % of either object's box inside the other's;
/// a paragraph more than 85 % inside the object; two paragraphs never.
bool BelongTogether(const AssociableObject& o, const AssociableObject& m);

/// Groups the objects, taken in the order given (top of the page first): an object that belongs
/// with a group becomes its head; each further group that it belongs with joins the end of its
/// chain. Groups of one object are kept too.
std::list<AssociableGroup> GroupAssociableObjects(const std::vector<AssociableObject>& objects);

}  // namespace vlmx
