/*
 * Merges edited properties with their source one element name at a time, comparing what the model
 * writes now with what it would write for the unedited source.
 */
#include "standins/document/write/edited_children.h"

#include <set>
#include <sstream>
#include <string>

namespace standins::document {
namespace {

/// The children of `parent` named `name`, as one string of XML.
std::string Serialized(pugi::xml_node parent, const char* name) {
  std::ostringstream out;
  for (const pugi::xml_node& child : parent.children(name)) child.print(out, "", pugi::format_raw);
  return out.str();
}

void CopyChildren(pugi::xml_node target, pugi::xml_node from, const char* name) {
  for (const pugi::xml_node& child : from.children(name)) target.append_copy(child);
}

}  // namespace

void MergeEditedChildren(pugi::xml_node target, pugi::xml_node fresh, pugi::xml_node asRead,
                         pugi::xml_node source) {
  std::set<std::string> done;
  for (const pugi::xml_node& child : fresh.children()) {
    // The first child of a name settles the whole group, so repeated elements are compared
    // together and copied once. Without the set, two children of one name would be copied twice,
    // giving four.
    if (!done.insert(child.name()).second) continue;
    const bool unchanged =
        source.child(child.name()) && Serialized(fresh, child.name()) == Serialized(asRead, child.name());
    CopyChildren(target, unchanged ? source : fresh, child.name());
  }
}

}  // namespace standins::document
