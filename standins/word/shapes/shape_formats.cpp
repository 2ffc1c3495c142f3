/*
 * Answers questions about a shape's text, wrapping, embedded object, link and WordArt text. The
 * text frame works in story positions: Extent measures the whole text, LinkedPart narrows it to
 * what the layout shows in one box of a chain, and ShownWithFinalMark decides whether the last
 * paragraph mark belongs to it. Each published member of the frame reaches State() before it
 * answers, often for the call's effect alone. Setters on the other objects either pass the change
 * to a supplied writer or refuse it.
 */
#include "standins/word/shapes/shape_formats.h"

#include <algorithm>
#include <optional>

#include "standins/document/model/block.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"
#include "standins/layout/adapter/shape_reader.h"
#include "standins/layout/document_layout.h"
#include "standins/layout/query/float_text.h"
#include "standins/word/controls/hosted_controls.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document_state.h"
#include "standins/word/range/range.h"
#include "standins/word/shapes/shapes.h"

namespace standins::word {
namespace {

/// msoTextOrientationHorizontal.
constexpr int32_t kHorizontal = 1;

}  // namespace

// The margins are copied here once, so a later change to the element does not reach this frame.
// The shape and its text box are only referred to and must outlive it.
TextFrame::TextFrame(std::shared_ptr<DocumentState> document, document::Shape& shape)
    : DocumentBound(std::move(document)),
      shape_(shape),
      box_(shape.textBox),
      insets_(AppearanceOf(shape).insets) {}

const com::MemberTable& TextFrame::Members() {
  using M = com::Member<TextFrame>;
  // A method can be asked for by name only through its entry here; Get entries have no setter,
  // which makes the margins read-only.
  static const com::MemberTable table(u"TextFrame",
                                      EitherWay({
                                          M::Get(u"HasText", &TextFrame::HasText),
                                          M::Get(u"Orientation", &TextFrame::Orientation),
                                          M::Get(u"TextRange", &TextFrame::TextRange),
                                          M::Get(u"ContainingRange", &TextFrame::ContainingRange),
                                          M::Get(u"Next", &TextFrame::Next),
                                          M::Get(u"Previous", &TextFrame::Previous),
                                          M::Get(u"Parent", &TextFrame::Parent),
                                          M::Get(u"MarginLeft", &TextFrame::MarginLeft),
                                          M::Get(u"MarginTop", &TextFrame::MarginTop),
                                          M::Get(u"MarginRight", &TextFrame::MarginRight),
                                          M::Get(u"MarginBottom", &TextFrame::MarginBottom),
                                      }));
  return table;
}

const com::MemberTable& TextFrame2::Members() {
  using M = com::Member<TextFrame2>;
  static const com::MemberTable table(u"TextFrame2", EitherWay({
                                                         M::Get(u"HasText", &TextFrame2::HasText),
                                                         M::Get(u"MarginLeft", &TextFrame2::MarginLeft),
                                                         M::Get(u"MarginTop", &TextFrame2::MarginTop),
                                                         M::Get(u"MarginRight", &TextFrame2::MarginRight),
                                                         M::Get(u"MarginBottom", &TextFrame2::MarginBottom),
                                                     }));
  return table;
}

// Runs from the first paragraph's start to the last one's end. With the first at 10 and the last
// at 25, 6 long, it gives 10 to 31 with the last mark and 10 to 30 without. A lone empty
// paragraph, just its mark, collapses to its start.
std::pair<int32_t, int32_t> TextFrame::Extent(bool withLastMark) {
  State();
  if (box_ == nullptr || box_->FirstParagraph() == nullptr) Fail(kCommandFailed, "the shape holds no text");
  const document::Story& story = *box_->FirstParagraph()->GetStory();
  const document::Paragraph& last = *box_->LastParagraph();
  const int32_t start = story.StartOf(*box_->FirstParagraph());
  const int32_t end = story.StartOf(last) + last.Length() - (withLastMark ? 0 : 1);
  return {start, std::max(start, end)};
}

bool TextFrame::Linked() const { return shape_.previousLinked != nullptr || shape_.nextLinked != nullptr; }

// Cuts the layout's span down to the text without its final mark: for text 10 to 30, a span of 18
// to 40 becomes 18 to 30. std::clamp needs its lower bound not above its upper one; Extent ensures
// that for the first call, and the first result for the second.
std::pair<int32_t, int32_t> TextFrame::LinkedPart() {
  const auto [start, end] = Extent(false);
  const std::optional<std::pair<int32_t, int32_t>> shown =
      layout::FloatTextSpan(State().Layout().Result(), layout::IdOf(shape_));
  if (!shown) return {end, end};
  const int32_t first = std::clamp(shown->first, start, end);
  return {first, std::clamp(shown->second, first, end)};
}

int32_t TextFrame::HasText() {
  State();
  // Tested before Extent, which fails for a shape without text; here that is an ordinary "no".
  if (box_ == nullptr || box_->FirstParagraph() == nullptr) return Tristate(false);
  // The final mark is left out, so a box with one empty paragraph has no text. A linked box
  // answers for what it shows, which may be nothing although the chain has text.
  const auto [start, end] = Linked() ? LinkedPart() : Extent(false);
  return Tristate(end > start);
}

int32_t TextFrame::Orientation() { return (State(), kHorizontal); }

std::pair<int32_t, int32_t> TextFrame::ShownWithFinalMark() {
  const auto [textStart, textEnd] = Extent(false);
  const auto [start, end] = Linked() ? LinkedPart() : std::pair{textStart, textEnd};
  // For chain text 10 to 30, a box showing 10 to 18 stays as it is, and one showing 18 to 30
  // becomes 18 to 31. A linked box that shows nothing, collapsed at 30, must not claim the mark,
  // whereas an empty box of its own does: 10 to 10 becomes 10 to 11.
  const bool showsTheLastText = end == textEnd && (end > start || !Linked());
  return {start, showsTheLastText ? Extent(true).second : end};
}

com::Ptr<com::IDispatch> TextFrame::TextRange() {
  // Must come before box_ is used below: Extent, called inside, has by then failed for a missing
  // box or one without paragraphs.
  const auto [start, end] = ShownWithFinalMark();
  return NewRange(Shared(), *box_->FirstParagraph()->GetStory(), start, end);
}

com::Ptr<com::IDispatch> TextFrame::ContainingRange() {
  // The layout is not asked, so the answer does not depend on where the text breaks between linked
  // boxes.
  const auto [start, end] = Extent(true);
  return NewRange(Shared(), *box_->FirstParagraph()->GetStory(), start, end);
}

com::Ptr<com::IDispatch> TextFrame::Next() {
  State();
  return shape_.nextLinked != nullptr ? com::Make<TextFrame>(Shared(), *shape_.nextLinked) : nullptr;
}

com::Ptr<com::IDispatch> TextFrame::Previous() {
  State();
  return shape_.previousLinked != nullptr ? com::Make<TextFrame>(Shared(), *shape_.previousLinked) : nullptr;
}

com::Ptr<com::IDispatch> TextFrame::Parent() { return (State(), com::Make<Shape>(Shared(), shape_)); }

const com::MemberTable& WrapFormat::Members() {
  using M = com::Member<WrapFormat>;
  static const com::MemberTable table(
      u"WrapFormat", EitherWay({M::Property(u"Type", &WrapFormat::Type, &WrapFormat::SetType)}));
  return table;
}

// Which types are acceptable is left to the writer; type_ changes only after it returns, so a
// refused type leaves Type() as it was.
void WrapFormat::SetType(int32_t type) {
  if (!write_) Fail(kCommandFailed, "an inline shape does not wrap");
  write_(type);
  type_ = type;
}

const com::MemberTable& OLEFormat::Members() {
  using M = com::Member<OLEFormat>;
  static const com::MemberTable table(
      u"OLEFormat",
      EitherWay({
          M::Get(u"ProgID", &OLEFormat::ProgID),
          M::Get(u"ClassType", &OLEFormat::ClassType),
          M::Property(u"DisplayAsIcon", &OLEFormat::DisplayAsIcon, &OLEFormat::SetDisplayAsIcon),
          M::Get(u"Object", &OLEFormat::Object),
      }));
  return table;
}

// For a hosted control any value is accepted and ignored, leaving asIcon_ unchanged. For another
// object, setting the value it already has succeeds and only a real change fails.
void OLEFormat::SetDisplayAsIcon(bool asIcon) {
  State();
  if (HostedControlOf(Shared(), shape_)) return;
  if (asIcon != asIcon_) Fail(kCommandFailed, "an embedded object keeps how it is shown");
}

com::Ptr<com::IDispatch> OLEFormat::Object() {
  // Looked up on each call instead of being stored; a null result means the shape hosts no control
  // and becomes a failure.
  com::Ptr<com::IDispatch> control = HostedControlOf(Shared(), shape_);
  if (!control) Fail(kCommandFailed, "the object's server is not available");
  return control;
}

const com::MemberTable& LinkFormat::Members() {
  using M = com::Member<LinkFormat>;
  static const com::MemberTable table(u"LinkFormat",
                                      EitherWay({M::Get(u"SourceFullName", &LinkFormat::SourceFullName)}));
  return table;
}

std::u16string TextEffectFormat::Text() {
  // Empty text marks a shape that is not WordArt, so the object can be made for any shape and
  // fails only when read.
  if (text_.empty()) Fail(kCommandFailed, "the shape is not WordArt");
  return text_;
}

const com::MemberTable& TextEffectFormat::Members() {
  using M = com::Member<TextEffectFormat>;
  static const com::MemberTable table(u"TextEffectFormat",
                                      EitherWay({M::Get(u"Text", &TextEffectFormat::Text)}));
  return table;
}

}  // namespace standins::word
