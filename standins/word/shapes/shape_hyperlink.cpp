/*
 * Exposes a shape's click link as read-only properties and a Follow method, working on a reference
 * to the model's shape. NewShapeHyperlink is the way in: it returns null for a shape without a
 * link, and the methods rely on that test when they dereference shape_.link. Values are read from
 * the shape at the time of the call, not copied at construction.
 */
#include "standins/word/shapes/shape_hyperlink.h"

#include "platform/word/constants.h"
#include "standins/document/model/shape.h"
#include "standins/word/core/word_table.h"
#include "standins/word/fields/hyperlinks.h"

namespace standins::word {

ShapeHyperlink::ShapeHyperlink(std::shared_ptr<DocumentState> document, document::Shape& shape)
    : DocumentBound(std::move(document)), shape_(shape) {}

const com::MemberTable& ShapeHyperlink::Members() {
  using M = com::Member<ShapeHyperlink>;
  static const com::MemberTable table(u"Hyperlink", EitherWay({
                                                        M::Get(u"Address", &ShapeHyperlink::Address),
                                                        M::Get(u"SubAddress", &ShapeHyperlink::SubAddress),
                                                        M::Get(u"ScreenTip", &ShapeHyperlink::ScreenTip),
                                                        M::Get(u"Type", &ShapeHyperlink::Type),
                                                        M::Method(u"Follow", &ShapeHyperlink::Follow),
                                                    }));
  return table;
}

// The comma runs State() first and drops its result, so an error raised there ends the call before
// the shape is read.
std::u16string ShapeHyperlink::Address() { return (State(), shape_.link->address); }

std::u16string ShapeHyperlink::SubAddress() { return (State(), shape_.link->subAddress); }

std::u16string ShapeHyperlink::ScreenTip() { return (State(), shape_.link->screenTip); }

int32_t ShapeHyperlink::Type() {
  State();
  return static_cast<int32_t>(shape_.isInline ? ::word::MsoHyperlinkType::InlineShape
                                              : ::word::MsoHyperlinkType::Shape);
}

// The five arguments are accepted but have no effect; the link's own address and sub-address
// decide what happens.
void ShapeHyperlink::Follow(std::optional<com::Variant>, std::optional<com::Variant>,
                            std::optional<com::Variant>, std::optional<com::Variant>,
                            std::optional<com::Variant>) {
  const document::ShapeLink& link = (State(), *shape_.link);
  FollowLinkTarget(State(), link.address, link.subAddress);
}

com::Ptr<com::IDispatch> NewShapeHyperlink(const std::shared_ptr<DocumentState>& document,
                                           document::Shape& shape) {
  if (!shape.link) return nullptr;
  return com::Make<ShapeHyperlink>(document, shape);
}

}  // namespace standins::word
