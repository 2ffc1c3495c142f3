/*
 * Finds the name that a resource has in its owner's resources, or enters it under a new one.
 * NameFor answers from the names already given and otherwise asks FindOrAddName, which searches
 * the category's dictionary from Group before adding to it.
 */
#include "standins/pdflib/content/resource_namer.h"

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

/// The prefix of names the library makes: F for fonts, GS for graphics states, oc for property
/// lists, Im for XObjects.
std::string PrefixOf(const std::string& category) {
  if (category == "Font") return "F";
  if (category == "Properties") return "oc";
  return category == "ExtGState" ? "GS" : "Im";
}

}  // namespace

ResourceNamer::ResourceNamer(ObjectStore& objects, NodeId owner) : objects_(objects), owner_(owner) {}

// Creates Resources and the category's dictionary when absent, and replaces either when it is
// something other than a dictionary, so the caller can always put entries into the result.
NodeId ResourceNamer::Group(const char* category) {
  NodeId resources = objects_.Get(owner_, "Resources");
  if (objects_.KindOf(resources) != Kind::kDictionary) {
    resources = objects_.NewDictionary();
    objects_.Put(owner_, "Resources", resources);
  }
  NodeId group = objects_.Get(resources, category);
  if (objects_.KindOf(group) != Kind::kDictionary) {
    group = objects_.NewDictionary();
    objects_.Put(resources, category, group);
  }
  return group;
}

std::string ResourceNamer::NameFor(const char* category, Atom preferred, NodeId resource) {
  // Without a resource there is nothing to enter: the preferred name goes back unchecked, or an
  // empty string if there is none.
  if (resource == kNullNode) return preferred == 0 ? std::string() : AtomText(preferred);
  auto key = std::make_tuple(std::string(category), preferred, resource);
  if (const auto found = given_.find(key); found != given_.end()) return found->second;
  std::string name = FindOrAddName(category, preferred, resource);
  given_.emplace(std::move(key), name);
  return name;
}

std::string ResourceNamer::FindOrAddName(const char* category, Atom preferred, NodeId resource) {
  const NodeId group = Group(category);
  if (preferred != 0 && objects_.Get(group, preferred) == resource) return AtomText(preferred);
  for (const DictEntry& entry : objects_.Entries(group)) {
    if (entry.value == resource) return AtomText(entry.key);
  }
  // The preferred name is taken only while free; one that holds another resource is not
  // overwritten, since content may refer to it.
  std::string name = preferred != 0 && objects_.Get(group, preferred) == kNullNode ? AtomText(preferred) : "";
  // Counting starts past the number of entries to skip names likely in use: with two fonts F3 is
  // tried first, then F4 if F3 is taken.
  for (int n = static_cast<int>(objects_.Entries(group).size()) + 1; name.empty(); ++n) {
    const std::string candidate = PrefixOf(category) + std::to_string(n);
    if (objects_.Get(group, candidate) == kNullNode) name = candidate;
  }
  objects_.Put(group, name, resource);
  return name;
}

}  // namespace standins::pdflib
