// ShapeHyperlink: the link a click on a picture or shape follows, as the drawing states it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Shape;
}  // namespace standins::document

namespace standins::word {

/// Word's Hyperlink of a shape or inline shape whose drawing carries a click link.
class ShapeHyperlink : public com::DispatchObject<ShapeHyperlink>, public DocumentBound {
 public:
  ShapeHyperlink(std::shared_ptr<DocumentState> document, document::Shape& shape);
  static const com::MemberTable& Members();

  std::u16string Address();
  std::u16string SubAddress();
  std::u16string ScreenTip();
  /// MsoHyperlinkType: an inline shape's or a floating shape's link.
  int32_t Type();
  /// Moves the active window's selection to the bookmark the link names; a link to an address
  /// outside the document moves nothing.
  void Follow(std::optional<com::Variant> newWindow, std::optional<com::Variant> addHistory,
              std::optional<com::Variant> extraInfo, std::optional<com::Variant> method,
              std::optional<com::Variant> headerInfo);

 private:
  document::Shape& shape_;
};

/// The shape's click link as a Hyperlink; null when the drawing has none.
com::Ptr<com::IDispatch> NewShapeHyperlink(const std::shared_ptr<DocumentState>& document,
                                           document::Shape& shape);

}  // namespace standins::word
