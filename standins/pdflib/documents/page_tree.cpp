/*
 * Keeps the pages as one flat /Kids array under the pages root, so a page's index is its position
 * in that array. Lookups read the array directly. Insertion and removal both change /Kids first
 * and then rewrite /Count from its length, so the two agree after each call. New pages are built
 * here and go in by the same path as existing ones.
 */
#include "standins/pdflib/documents/page_tree.h"

#include <algorithm>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

NodeId Kids(const Document& document) { return document.Objects().Get(document.PagesRoot(), "Kids"); }

void UpdateCount(Document& document) {
  ObjectStore& objects = document.Objects();
  const auto count = static_cast<int64_t>(objects.Length(Kids(document)));
  objects.Put(document.PagesRoot(), "Count", objects.NewInteger(count));
}

// Corners go in as left, bottom, right, top, so a default PageBox gives [0 0 612 792].
NodeId NewBox(ObjectStore& objects, const PageBox& box) {
  const NodeId array = objects.NewArray(4);
  for (double value : {box.left, box.bottom, box.right, box.top})
    objects.Append(array, objects.NewReal(value));
  return array;
}

}  // namespace

int32_t PageCount(const Document& document) {
  return static_cast<int32_t>(document.Objects().Length(Kids(document)));
}

NodeId PageAt(const Document& document, int32_t index) {
  if (index < 0 || index >= PageCount(document)) Raise(ErrorCode::kBadIndex, "page index");
  return document.Objects().Item(Kids(document), index);
}

int32_t PageIndexOf(const Document& document, NodeId page) {
  const auto& kids = document.Objects().Items(Kids(document));
  // Compares node ids, not contents, in a linear search; an equal but separate dictionary is not
  // found.
  const auto found = std::find(kids.begin(), kids.end(), page);
  return found == kids.end() ? -1 : static_cast<int32_t>(found - kids.begin());
}

void InsertPageNode(Document& document, int32_t afterIndex, NodeId page) {
  ObjectStore& objects = document.Objects();
  // -1 gives position 0, 2 gives position 3, and anything below -1 gives the end. The sum is taken
  // in 64 bits so that the largest index cannot overflow.
  const int64_t position = afterIndex < -1 ? PageCount(document) : int64_t{afterIndex} + 1;
  objects.InsertItem(Kids(document), position, page);
  objects.Put(page, "Parent", document.PagesRoot());
  UpdateCount(document);
}

NodeId InsertNewPage(Document& document, int32_t afterIndex, const PageBox& mediaBox) {
  ObjectStore& objects = document.Objects();
  const NodeId page = objects.NewDictionary();
  // PDF requires the entries of /Kids to be indirect references, and streams such as the contents
  // below to be indirect objects.
  objects.MakeIndirect(page);
  objects.Put(page, "Type", objects.NewName("Page"));
  objects.Put(page, "MediaBox", NewBox(objects, mediaBox));
  objects.Put(page, "Resources", objects.NewDictionary());
  const NodeId contents = objects.NewStream({});
  objects.MakeIndirect(contents);
  objects.Put(page, "Contents", contents);
  InsertPageNode(document, afterIndex, page);
  return page;
}

void RemovePage(Document& document, int32_t index) {
  // Called only for its range check, which raises before anything is changed.
  PageAt(document, index);
  document.Objects().RemoveItem(Kids(document), index);
  UpdateCount(document);
}

}  // namespace standins::pdflib
