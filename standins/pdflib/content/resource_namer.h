// Names of fonts and XObjects in a page's resources, as written content refers to them.
#pragma once

#include <string>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectStore;

/// Finds or adds resource entries of one resource dictionary.
class ResourceNamer {
 public:
  /// `owner` is the page (or form) whose /Resources receive new entries.
  ResourceNamer(ObjectStore& objects, NodeId owner);

  /// The name under which `category` ("Font", "XObject", "ExtGState", "Properties") holds `resource`: the
  /// preferred name when it holds it there, else any name that holds it, else a new name.
  std::string NameFor(const char* category, Atom preferred, NodeId resource);

 private:
  NodeId Group(const char* category);

  ObjectStore& objects_;
  NodeId owner_;
};

}  // namespace standins::pdflib
