// PageRegion: the content objects of one area of a printed page (a shape, text box, frame,
// table, contents entry or artifact) with the element the area will receive, and the geometry
// the page's fix-up pass orders and merges regions by.
#pragma once

#include <string>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// One region of a page; coordinates in 16.16 page space, top above bottom.
class PageRegion {
 public:
  /// A region of an element (or the null object) and a structure type name, with a zero box.
  PageRegion(pdf::Element element, std::u16string name);

  /// Adds a content object; a drop cap's "Span" container goes before all others.
  void AddObject(pdf::ContentObject object, pdf::Object pageDictionary);
  /// Grows the box by the object's box, turned for the page; a shape's box is taken 2 points
  /// in at top and bottom. The first object sets the box.
  void ExtendBox(pdf::ContentObject object, const PageTagRecord& page);
  /// Takes the other region's objects (it keeps its own) and the union of both boxes.
  void Merge(const PageRegion& other);

  pdf::FixedRect box;
  std::vector<void*> kids;  ///< While the regions are sorted: the regions that must come before.
  std::vector<pdf::ContentObject> objects;
  pdf::Element element;
  std::u16string name;
};

/// Whether the boxes overlap or touch, along both axes.
bool RegionsOverlap(const PageRegion& a, const PageRegion& b);

/// Reading order: the higher top first; on equal tops the one whose right edge is not further
/// right.
bool RegionPrecedes(const PageRegion& a, const PageRegion& b);

/// Whether the region is an artifact whose first container says /Attached [/Bottom]; a host
/// error gives false.
bool IsBottomAttachedArtifact(const PageRegion& region);

}  // namespace vlmx
