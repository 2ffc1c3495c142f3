/*
 * Drops flattened images that a larger, later image hides, so that they don't stay in the page
 * content or the structure tree. A first pass sets the covered flag on the context's replacement
 * records by comparing their boxes. A second pass walks the records backwards and takes each
 * marked image out of its content. When that empties a marked-content container, the container
 * leaves the structure tree first and the page after.
 */
#include "module/workflow/remove_covered_images.h"

#include "module/include/hft_table.h"
#include "module/workflow/flatten_context.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {
namespace {

bool Contains(const pdf::FixedRect& outer, const pdf::FixedRect& inner) {
  return outer.left <= inner.left && outer.right >= inner.right && outer.bottom <= inner.bottom &&
         outer.top >= inner.top;
}

// A box counts as covered only if the later box contains it and not the reverse: (0,0)-(10,10)
// inside a later (0,0)-(20,20) is marked, while two equal boxes both stay. A coverer may itself be
// covered, since the still larger box then contains both.
bool MarkCovered(FlattenContext& context) {
  bool any = false;
  auto& records = context.replacements;
  for (size_t i = 0; i < records.size(); ++i) {
    for (size_t later = i + 1; later < records.size() && !records[i].covered; ++later) {
      if (Contains(records[later].box, records[i].box) && !Contains(records[i].box, records[later].box))
        records[i].covered = any = true;
    }
  }
  return any;
}

void RemoveFrom(pdf::Content content, pdf::ContentObject object) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  // The object is looked up by handle, as earlier removals shift the indexes. An object that isn't
  // found is left alone.
  for (int32_t i = count - 1; i >= 0; --i) {
    if (CallHost(pdf::PageEditRead::ObjectAt, content, i) == object) {
      CallHost(pdf::PageEditWrite::RemoveObject, content, i);
      return;
    }
  }
}

/// Removes structure elements left without kids, from `element` up to the tree root.
void RemoveChildlessElements(const FlattenContext& context, pdf::Element element) {
  while (!element.IsNone() && CallHost(pdf::StructRead::KidCount, element) == 0) {
    pdf::Element parent;
    if (CallHost(pdf::StructRead::Parent, element, &parent, nullptr)) {
      // The link to the parent is cut before climbing, so that the next KidCount of the parent no
      // longer includes this element.
      CallHost(pdf::StructWrite::RemoveKid, parent, element);
      element = parent;
      continue;
    }
    pdf::Element root;
    if (!parent.IsNone() && CallHost(pdf::StructRead::Root, context.document, &root))
      CallHost(pdf::StructWrite::RemoveRootKid, root, element);
    return;
  }
}

/// Takes the container's marked content out of the structure tree, then the container off the page.
void RemoveEmptiedContainer(const FlattenContext& context, const ReplacementRecord& record) {
  pdf::Element owner;
  // The owner is looked up through the container's handle, so this must come before the container
  // is taken off the page.
  if (CallHost(pdf::StructRead::ElementOfMarkedContent, context.pageDictionary, record.container, &owner)) {
    CallHost(pdf::StructWrite::RemoveMarkedContentKid, owner, context.pageDictionary, record.container);
    RemoveChildlessElements(context, owner);
  }
  RemoveFrom(record.containerHolder, record.container);
}

void RemoveImage(const FlattenContext& context, const ReplacementRecord& record) {
  RemoveFrom(record.content, record.image);
  if (record.container.IsNone()) return;
  // Images can share a container, so it goes only once the last object in it is gone.
  if (CallHost(pdf::PageEditRead::ObjectCount, record.content) == 0) RemoveEmptiedContainer(context, record);
}

}  // namespace

void RemoveCoveredImages(FlattenContext& context) {
  if (!MarkCovered(context)) return;
  for (auto it = context.replacements.rbegin(); it != context.replacements.rend(); ++it) {
    if (it->covered) RemoveImage(context, *it);
  }
}

}  // namespace vlmx
