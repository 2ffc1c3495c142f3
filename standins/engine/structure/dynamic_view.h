// The document's dynamic view: its handle, which the engine hands out with the result and with
// every page, and the style that every element gets from the text it shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/pdf/handles.h"

namespace standins::engine {

/// How an element's text looks, as its style records it.
struct TextLook {
  float size = 0;
  bool bold = false;
  /// CSS text decoration ("underline", "line-through", both, or empty for none).
  std::string decoration;
};

/// The dynamic view of one conversion; none when it was not asked for or cannot be made.
class DynamicView {
 public:
  /// Opens the document's dynamic view when `wanted` and the library offers the slots it needs.
  DynamicView(pdf::Document document, bool wanted);

  bool Active() const { return handle_ != pdf::DynamicView(); }
  /// The handle for the result record and for every page; none without a dynamic view.
  pdf::DynamicView Handle() const { return handle_; }
  /// Writes an element's font size and weight (and its decoration) into its style, both as
  /// properties and as the answers to the style queries; makes the style when it has none.
  void StyleText(pdf::Element element, const TextLook& look) const;
  /// Gives every element under `top` a size and weight: `top` those of the body text, an element
  /// without text of its own those of its first descendant that has some, and what is still left
  /// without, such as a link or a picture, those of its parent, as CSS inherits them.
  void CompleteStyles(pdf::Element top, const TextLook& body) const;

 private:
  /// An element with its element kids, read once for both walks over the tree.
  struct ElementNode;
  static ElementNode ReadTree(pdf::Element element);
  pdf::ViewStyle StyleOf(pdf::Element element) const;
  /// The size and weight an element's style records, if any.
  std::optional<TextLook> RecordedLook(pdf::Element element) const;
  std::optional<TextLook> TakeFromDescendants(const ElementNode& node) const;
  void Inherit(const ElementNode& node, const std::optional<TextLook>& parent) const;

  pdf::DynamicView handle_;
};

}  // namespace standins::engine
