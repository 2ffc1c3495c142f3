// An element of the source file that the model keeps as it was read.
#pragma once

namespace pugi {
struct xml_node_struct;
}

namespace standins::document {

/// A handle on an element of a part's parsed tree; the document owns the tree, so a handle lives as
/// long as its document. Saving copies the element back unchanged.
class RawXml {
 public:
  RawXml() = default;
  explicit RawXml(pugi::xml_node_struct* node) : node_(node) {}

  /// The element, for pugi::xml_node's constructor.
  pugi::xml_node_struct* Node() const { return node_; }
  /// Whether an element is held.
  explicit operator bool() const { return node_ != nullptr; }

 private:
  pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace standins::document
