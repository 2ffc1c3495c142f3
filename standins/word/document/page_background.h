// Document.Background: the page background as a shape whose fill is the document's
// <w:background> colour, and white when the document sets none.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::word {

/// The page background shape; only its fill is modelled.
class PageBackground : public com::DispatchObject<PageBackground>, public DocumentBound {
 public:
  explicit PageBackground(std::shared_ptr<DocumentState> document);
  static const com::MemberTable& Members();
  com::Ptr<com::IDispatch> Fill();
};

/// The fill of the page background: solid, in the colour of <w:background w:color>.
class PageBackgroundFill : public com::DispatchObject<PageBackgroundFill>, public DocumentBound {
 public:
  explicit PageBackgroundFill(std::shared_ptr<DocumentState> document);
  static const com::MemberTable& Members();
  /// msoFillSolid: a document without a background shows a white page.
  int32_t Type();
  /// True (-1) when the document gives its pages a colour, else 0.
  int32_t Visible();
  com::Ptr<com::IDispatch> ForeColor();
  /// No texture is modelled: empty.
  std::u16string TextureName();
  /// No gradient is modelled: 0, which names no style.
  int32_t GradientStyle();
};

/// The colour of a fill: RGB with red in the low byte.
class PageBackgroundColor : public com::DispatchObject<PageBackgroundColor> {
 public:
  explicit PageBackgroundColor(int32_t rgb) : rgb_(rgb) {}
  static const com::MemberTable& Members();
  int32_t RGB() { return rgb_; }

 private:
  int32_t rgb_;
};

}  // namespace standins::word
