// The drop cap, borders and shading of a paragraph, as they apply.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/com/dispatch_object.h"

namespace standins::document {
class Paragraph;
}

namespace standins::word {

class DocumentState;

/// A paragraph's drop cap: Position 0 none, 1 in the text, 2 in the margin.
class DropCap : public com::DispatchObject<DropCap> {
 public:
  explicit DropCap(int32_t position) : position_(position) {}
  static const com::MemberTable& Members();
  int32_t Position() { return position_; }

 private:
  int32_t position_;
};

com::Ptr<com::IDispatch> NewDropCap(const std::shared_ptr<DocumentState>& document,
                                    const document::Paragraph& paragraph);
com::Ptr<com::IDispatch> NewParagraphBorders(const std::shared_ptr<DocumentState>& document,
                                             const document::Paragraph& paragraph);
com::Ptr<com::IDispatch> NewParagraphShading(const std::shared_ptr<DocumentState>& document,
                                             const document::Paragraph& paragraph);

}  // namespace standins::word
