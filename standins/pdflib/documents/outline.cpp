/*
 * Bookmarks form a tree of dictionaries joined by First, Last, Next, Prev and Parent entries. An
 * edit reads the children of a parent into a vector, changes the vector and lets Relink write the
 * links anew, so no edit patches single sibling links. Edits leave the Count entries alone;
 * FinishOutline works them out from the whole tree and so belongs after the last edit.
 */
#include "standins/pdflib/documents/outline.h"

#include <unordered_set>
#include <vector>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// Outlines nest only so deep; deeper items count as none.
constexpr int kMaxDepth = 256;

// Follows the links from First and stops at the first value that is not a dictionary, so an item
// without children gives an empty list.
std::vector<NodeId> Children(const ObjectStore& objects, NodeId item) {
  std::vector<NodeId> children;
  std::unordered_set<NodeId> seen;
  for (NodeId child = objects.Get(item, "First"); objects.KindOf(child) == Kind::kDictionary;
       child = objects.Get(child, "Next")) {
    if (!seen.insert(child).second) break;  // a loop in the links ends the list
    children.push_back(child);
  }
  return children;
}

// Makes the links agree with the list, whatever they were before. Only the parent and the listed
// children are touched; an item left out keeps its own links, which is why Unlink clears them
// itself.
void Relink(ObjectStore& objects, NodeId parent, const std::vector<NodeId>& children) {
  // Removed up front, so that an empty list leaves the parent with neither key.
  for (const char* key : {"First", "Last"}) objects.Remove(parent, AtomOf(key));
  for (size_t i = 0; i < children.size(); ++i) {
    const NodeId child = children[i];
    objects.Put(child, "Parent", parent);
    if (i > 0)
      objects.Put(child, "Prev", children[i - 1]);
    else
      objects.Remove(child, AtomOf("Prev"));
    if (i + 1 < children.size())
      objects.Put(child, "Next", children[i + 1]);
    else
      objects.Remove(child, AtomOf("Next"));
  }
  if (children.empty()) return;
  objects.Put(parent, "First", children.front());
  objects.Put(parent, "Last", children.back());
}

void RequireItem(const ObjectStore& objects, NodeId item, const char* where) {
  RequireKind(objects.KindOf(item) == Kind::kDictionary, where);
}

/// The page that an item's destination or GoTo action names, or the null object.
NodeId TargetPage(const ObjectStore& objects, NodeId item) {
  NodeId destination = objects.Get(item, "Dest");
  const NodeId action = objects.Get(item, "A");
  // The action counts only when the item has no destination of its own.
  if (destination == kNullNode && objects.KindOf(action) == Kind::kDictionary)
    destination = objects.Get(action, "D");
  // Only an array yields a page, its first item; a destination of any other kind gives the null
  // object.
  return objects.KindOf(destination) == Kind::kArray ? objects.Item(destination, 0) : kNullNode;
}

// Works from the leaves up and returns how many items show below this one when it is open. The
// sign of an existing Count is kept, as a negative one marks a closed item: a closed item with
// three leaves gets -3 and adds 1 to its parent's total, while an open one gets 3 and adds 4.
int64_t SetCounts(ObjectStore& objects, NodeId item, int depth) {
  if (depth > kMaxDepth) return 0;
  int64_t visible = 0;
  for (NodeId child : Children(objects, item)) {
    const int64_t below = SetCounts(objects, child, depth + 1);
    // Read after the recursion, which may have rewritten or removed it; an item without a Count is
    // taken as open.
    const NodeId count = objects.Get(child, "Count");
    const bool open = objects.KindOf(count) != Kind::kInteger || objects.IntegerOf(count) >= 0;
    visible += 1 + (open ? below : 0);
  }
  const NodeId count = objects.Get(item, "Count");
  const bool closed = objects.KindOf(count) == Kind::kInteger && objects.IntegerOf(count) < 0;
  if (visible == 0)
    objects.Remove(item, AtomOf("Count"));
  else
    objects.Put(item, "Count", objects.NewInteger(closed ? -visible : visible));
  // Positive even for a closed item; the caller leaves it out of its own sum by looking at the
  // sign of Count.
  return visible;
}

}  // namespace

NodeId OutlineRoot(Document& document) {
  ObjectStore& objects = document.Objects();
  NodeId root = objects.Get(document.Catalog(), "Outlines");
  if (objects.KindOf(root) == Kind::kDictionary) return root;
  root = objects.NewDictionary();
  // Made indirect before anything links to it. Parent entries point back up the tree, and the
  // serializer would write a direct dictionary in full at each such link, nesting until its depth
  // limit raises.
  objects.MakeIndirect(root);
  objects.Put(root, "Type", objects.NewName("Outlines"));
  objects.Put(document.Catalog(), "Outlines", root);
  return root;
}

NodeId AddOutlineChild(Document& document, NodeId parent, std::string_view title) {
  ObjectStore& objects = document.Objects();
  RequireItem(objects, parent, "add bookmark: parent");
  const NodeId item = objects.NewDictionary();
  objects.MakeIndirect(item);
  objects.Put(item, "Title", objects.NewString(title));
  LinkLast(document, parent, item);
  return item;
}

// Takes the item out of its parent's list and joins its neighbours. First and Last of the item
// stay, so its whole subtree moves with it. An item without a parent only loses its stray links.
void Unlink(Document& document, NodeId item) {
  ObjectStore& objects = document.Objects();
  RequireItem(objects, item, "unlink bookmark");
  const NodeId parent = objects.Get(item, "Parent");
  if (objects.KindOf(parent) == Kind::kDictionary) {
    std::vector<NodeId> children = Children(objects, parent);
    std::erase(children, item);
    Relink(objects, parent, children);
  }
  for (const char* key : {"Parent", "Prev", "Next"}) objects.Remove(item, AtomOf(key));
}

void LinkLast(Document& document, NodeId parent, NodeId item) {
  ObjectStore& objects = document.Objects();
  RequireItem(objects, parent, "link bookmark: parent");
  if (parent == item) Raise(ErrorCode::kBadArgument, "a bookmark under itself");
  // Has to come before the children are read: the item may already be under this parent and would
  // then be listed twice. Moving A last among A, B, C gives B, C, A.
  Unlink(document, item);
  std::vector<NodeId> children = Children(objects, parent);
  children.push_back(item);
  Relink(objects, parent, children);
}

void LinkBefore(Document& document, NodeId sibling, NodeId item) {
  ObjectStore& objects = document.Objects();
  RequireItem(objects, sibling, "link bookmark: sibling");
  if (sibling == item) return;
  const NodeId parent = objects.Get(sibling, "Parent");
  // Checked before the item is unlinked, so that a refused call leaves the tree unchanged.
  RequireItem(objects, parent, "link bookmark: the sibling is in no outline");
  Unlink(document, item);
  // Read after the unlinking, so the sibling's place is looked up in a list that no longer holds
  // the item: putting C before A in A, B, C starts from A, B and gives C, A, B.
  std::vector<NodeId> children = Children(objects, parent);
  children.insert(std::find(children.begin(), children.end(), sibling), item);
  Relink(objects, parent, children);
}

void PruneOutline(Document& document, NodeId item) {
  ObjectStore& objects = document.Objects();
  RequireItem(objects, item, "prune bookmarks");
  std::vector<NodeId> kept;
  for (NodeId child : Children(objects, item)) {
    // The child's own children are pruned first, so its First entry then tells whether any of them
    // survived.
    PruneOutline(document, child);
    const NodeId page = TargetPage(objects, child);
    const bool leadsSomewhere = page != kNullNode && PageIndexOf(document, page) >= 0;
    // An item that leads to no page of the document still stays as a heading while it has children
    // left.
    if (leadsSomewhere || objects.Get(child, "First") != kNullNode) kept.push_back(child);
  }
  Relink(objects, item, kept);
}

void FinishOutline(Document& document) {
  ObjectStore& objects = document.Objects();
  const NodeId root = objects.Get(document.Catalog(), "Outlines");
  // Without an outline dictionary there is nothing to count, and none is created.
  if (objects.KindOf(root) == Kind::kDictionary) SetCounts(objects, root, 0);
}

}  // namespace standins::pdflib
