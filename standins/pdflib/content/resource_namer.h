// Names of fonts and XObjects in a page's resources, as written content refers to them.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectStore;

/// Finds or adds resource entries of one resource dictionary. A namer lives for one writing of a
/// content, while nothing else changes the resources, so it keeps the names it has given.
class ResourceNamer {
 public:
  /// `owner` is the page (or form) whose /Resources receive new entries.
  ResourceNamer(ObjectStore& objects, NodeId owner);

  /// The name under which `category` ("Font", "XObject", "ExtGState", "Properties") holds `resource`: the
  /// preferred name when it holds it there, else any name that holds it, else a new name.
  std::string NameFor(const char* category, Atom preferred, NodeId resource);

 private:
  NodeId Group(const char* category);
  std::string FindOrAddName(const char* category, Atom preferred, NodeId resource);

  ObjectStore& objects_;
  NodeId owner_;
  /// The names given so far, by category, preferred name and resource.
  std::map<std::tuple<std::string, Atom, NodeId>, std::string> given_;
};

}  // namespace standins::pdflib
