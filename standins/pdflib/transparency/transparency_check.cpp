/*
 * Decides whether a page needs transparency by looking for the first sign of it and stopping
 * there. The page's own group and resources are tested first; forms found in them and the
 * annotations' appearances go on a work list. Each form taken from the list gets the same tests
 * and may add further forms, until a sign is found or the list is empty. The object store is only
 * read.
 */
#include "standins/pdflib/transparency/transparency_check.h"

#include <unordered_set>
#include <vector>

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

// A stream counts too, since its dictionary holds the keys that are looked up here.
bool IsDictionary(const ObjectStore& objects, NodeId node) {
  const Kind kind = objects.KindOf(node);
  return kind == Kind::kDictionary || kind == Kind::kStream;
}

// Anything but a number gives false, so a state without an opacity entry counts as opaque.
bool BelowOne(const ObjectStore& objects, NodeId value) {
  const Kind kind = objects.KindOf(value);
  return (kind == Kind::kInteger || kind == Kind::kReal) && objects.NumberOf(value) < 1.0;
}

bool BlendsOtherThanNormal(const ObjectStore& objects, NodeId mode) {
  if (objects.KindOf(mode) == Kind::kName) {
    const std::string& name = AtomText(objects.NameOf(mode));
    return name != "Normal" && name != "Compatible";
  }
  // For an array only the first entry decides: [Multiply Normal] blends, while [Normal Multiply]
  // and an empty array do not.
  return objects.KindOf(mode) == Kind::kArray && objects.Length(mode) > 0 &&
         BlendsOtherThanNormal(objects, objects.Item(mode, 0));
}

bool StateIsTransparent(const ObjectStore& objects, NodeId state) {
  if (!IsDictionary(objects, state)) return false;
  const NodeId mask = objects.Get(state, "SMask");
  // The name "None" switches a soft mask off; any other value that is present counts as a mask.
  const bool masked =
      mask != kNullNode && !(objects.KindOf(mask) == Kind::kName && AtomText(objects.NameOf(mask)) == "None");
  return masked || BelowOne(objects, objects.Get(state, "ca")) ||
         BelowOne(objects, objects.Get(state, "CA")) ||
         BlendsOtherThanNormal(objects, objects.Get(state, "BM"));
}

bool HasTransparencyGroup(const ObjectStore& objects, NodeId owner) {
  const NodeId group = objects.Get(owner, "Group");
  return IsDictionary(objects, group) && objects.NameAt(group, "S") == AtomOf("Transparency");
}

/// Walks resources and the XObjects they hold; `pending` collects forms still to look into.
bool ResourcesAreTransparent(const ObjectStore& objects, NodeId resources, std::vector<NodeId>& pending) {
  if (!IsDictionary(objects, resources)) return false;
  const NodeId states = objects.Get(resources, "ExtGState");
  if (IsDictionary(objects, states)) {
    for (const DictEntry& entry : objects.Entries(states)) {
      if (StateIsTransparent(objects, entry.value)) return true;
    }
  }
  const NodeId xobjects = objects.Get(resources, "XObject");
  if (!IsDictionary(objects, xobjects)) return false;
  for (const DictEntry& entry : objects.Entries(xobjects)) {
    if (!IsDictionary(objects, entry.value)) continue;
    if (objects.Get(entry.value, "SMask") != kNullNode ||
        objects.Get(entry.value, "SMaskInData") != kNullNode) {
      return true;
    }
    // Forms are only queued here, not entered, so deep nesting costs list entries instead of call
    // depth.
    if (objects.NameAt(entry.value, "Subtype") == AtomOf("Form")) pending.push_back(entry.value);
  }
  return false;
}

void AddAppearances(const ObjectStore& objects, NodeId page, std::vector<NodeId>& pending) {
  const NodeId annotations = objects.Get(page, "Annots");
  if (objects.KindOf(annotations) != Kind::kArray) return;
  for (NodeId annotation : objects.Items(annotations)) {
    if (!IsDictionary(objects, annotation)) continue;
    const NodeId appearance = objects.Get(annotation, "AP");
    if (!IsDictionary(objects, appearance)) continue;
    const NodeId normal = objects.Get(appearance, "N");
    // The stream test must come first, because IsDictionary also accepts streams. A plain
    // dictionary holds one appearance per state, such as on and off, and all of them are queued
    // whichever is current.
    if (objects.KindOf(normal) == Kind::kStream)
      pending.push_back(normal);
    else if (IsDictionary(objects, normal)) {
      for (const DictEntry& entry : objects.Entries(normal)) pending.push_back(entry.value);
    }
  }
}

}  // namespace

bool PageUsesTransparency(const ObjectStore& objects, NodeId page) {
  if (HasTransparencyGroup(objects, page)) return true;
  std::vector<NodeId> pending;
  if (ResourcesAreTransparent(objects, objects.Get(page, "Resources"), pending)) return true;
  AddAppearances(objects, page, pending);
  std::unordered_set<NodeId> seen;
  while (!pending.empty()) {
    const NodeId form = pending.back();
    pending.pop_back();
    // Drops entries that are no dictionary, such as a null state, and forms already examined.
    // Without the second test, two forms that draw each other would keep the loop running forever.
    if (!IsDictionary(objects, form) || !seen.insert(form).second) continue;
    if (HasTransparencyGroup(objects, form)) return true;
    if (ResourcesAreTransparent(objects, objects.Get(form, "Resources"), pending)) return true;
  }
  return false;
}

}  // namespace standins::pdflib
