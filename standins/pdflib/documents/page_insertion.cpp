/*
 * Copies a range of pages between two documents and links the copies into the target's page tree.
 * Pages outside the range are first mapped to null, then one copier copies the wanted ones, and
 * only then does the target's tree change. Each copy loses its structure keys before it is
 * inserted, and the fonts are noted last, once all copies are in place.
 */
#include "standins/pdflib/documents/page_insertion.h"

#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/font_trimming.h"
#include "standins/pdflib/objects/object_copy.h"

namespace standins::pdflib {
namespace {

/// Page entries that belong to the source's structure, which is not carried over.
void DropStructureLinks(ObjectStore& objects, NodeId page) {
  objects.Remove(page, AtomOf("StructParents"));
  const NodeId annotations = objects.Get(page, "Annots");
  if (objects.KindOf(annotations) != Kind::kArray) return;
  for (NodeId annotation : objects.Items(annotations)) {
    if (objects.KindOf(annotation) != Kind::kDictionary) continue;
    objects.Remove(annotation, AtomOf("StructParent"));
    // The annotation's page entry must name the copy that now holds it.
    objects.Put(annotation, "P", page);
  }
}

}  // namespace

void InsertPages(Document& target, int32_t afterIndex, Document& source, int32_t first, int32_t count) {
  const int32_t pages = PageCount(source);
  if (first < 0 || count < 0 || first + count > pages) Raise(ErrorCode::kBadIndex, "insert pages");
  if (&target == &source) Raise(ErrorCode::kBadArgument, "insert pages: a document into itself");
  source.Contents().WriteBackAll();
  ObjectCopier copier(source.Objects(), target.Objects());
  for (int32_t i = 0; i < pages; ++i) {
    if (i < first || i >= first + count) copier.Preset(PageAt(source, i), kNullNode);
  }
  std::vector<NodeId> copies;
  for (int32_t i = first; i < first + count; ++i) copies.push_back(copier.Copy(PageAt(source, i)));
  // Append is resolved to a real index once, because the loop counts up from it: with 5 pages, -2
  // becomes 4 and the copies land at 5, 6 and so on. Counting up from -2 itself would put the
  // second copy at the front.
  int32_t after = afterIndex < -1 ? PageCount(target) - 1 : afterIndex;
  for (NodeId page : copies) {
    DropStructureLinks(target.Objects(), page);
    InsertPageNode(target, after++, page);
  }
  NoteInsertedFonts(target, copies);
}

}  // namespace standins::pdflib
