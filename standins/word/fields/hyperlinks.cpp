/*
 * Presents the HYPERLINK fields of a span as link objects, including links that sit on pictures or
 * floating shapes. Fields are first gathered by position, then filtered by the type their code
 * gives. A link's target comes from the field record if it holds one and otherwise from parsing
 * the code, while its text, type and range come from where the field's result stands now.
 * Following a link moves the selection to a bookmark, and deleting one removes the field but keeps
 * its result.
 */
#include "standins/word/fields/hyperlinks.h"

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/fields/field_code.h"
#include "standins/word/fields/field_places.h"
#include "standins/word/fields/fields.h"
#include "standins/word/range/range.h"
#include "standins/word/shapes/shapes.h"

namespace standins::word {
namespace {

FieldPlace Required(const document::Field& field) {
  const std::optional<FieldPlace> place = PlaceOf(field);
  if (!place) Fail(kObjectDeleted, "the hyperlink was deleted");
  return *place;
}

HyperlinkCode TargetOf(const document::Story& story, const document::Field& field) {
  // An address or subaddress stored on the field wins, and the code isn't looked at, not even for
  // a screen tip. With neither stored, the field must still stand in the story, because its code
  // has to be read.
  if (!field.address.empty() || !field.subAddress.empty()) {
    return HyperlinkCode{field.address, field.subAddress, field.screenTip};
  }
  const FieldPlace place = Required(field);
  return ParseHyperlinkCode(story.Text(place.CodeStart(), place.CodeEnd()));
}

bool IsHyperlink(const document::Story& story, const document::Field& field) {
  // A deleted field simply isn't a hyperlink here. Using Required instead would let one such field
  // fail the whole filtering.
  const std::optional<FieldPlace> place = PlaceOf(field);
  return place && FieldTypeOf(story.Text(place->CodeStart(), place->CodeEnd())) ==
                      static_cast<int32_t>(::word::WdFieldType::Hyperlink);
}

}  // namespace

Hyperlinks::Hyperlinks(std::shared_ptr<DocumentState> document, document::Story& story,
                       std::vector<document::Field*> links)
    : DocumentBound(std::move(document)), story_(story), links_(std::move(links)) {}

const com::MemberTable& Hyperlinks::Members() {
  using M = com::Member<Hyperlinks>;
  static const com::MemberTable table(u"Hyperlinks",
                                      EitherWay({
                                          M::Get(u"Count", &Hyperlinks::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &Hyperlinks::Item),
                                      }));
  return table;
}

int32_t Hyperlinks::Count() { return (State(), static_cast<int32_t>(links_.size())); }

com::Ptr<com::IDispatch> Hyperlinks::Item(int32_t index) {
  State();
  if (index < 1 || index > Count()) NoSuchMember("no such hyperlink");
  // Item 1 is `links_[0]`; the check above also keeps zero and negative numbers out of the cast to
  // an unsigned index.
  return com::Make<Hyperlink>(Shared(), story_, *links_[static_cast<size_t>(index - 1)]);
}

Hyperlink::Hyperlink(std::shared_ptr<DocumentState> document, document::Story& story, document::Field& field)
    : DocumentBound(std::move(document)), story_(story), field_(field) {}

const com::MemberTable& Hyperlink::Members() {
  using M = com::Member<Hyperlink>;
  static const com::MemberTable table(u"Hyperlink", EitherWay({
                                                        M::Get(u"Address", &Hyperlink::Address),
                                                        M::Get(u"SubAddress", &Hyperlink::SubAddress),
                                                        M::Get(u"ScreenTip", &Hyperlink::ScreenTip),
                                                        M::Get(u"TextToDisplay", &Hyperlink::TextToDisplay),
                                                        M::Get(u"Type", &Hyperlink::Type),
                                                        M::Get(u"Range", &Hyperlink::Range),
                                                        M::Get(u"Shape", &Hyperlink::Shape),
                                                        M::Method(u"Follow", &Hyperlink::Follow),
                                                        M::Method(u"Delete", &Hyperlink::Delete),
                                                    }));
  return table;
}

// Measured at each call, so the span follows edits made since the object was created. Without a
// separator both ends are the position of the end mark.
std::pair<int32_t, int32_t> Hyperlink::ResultSpan() const {
  const FieldPlace place = Required(field_);
  return {place.ResultStart(), place.ResultEnd()};
}

// Each of the three target getters works out the whole target again and returns one part, so a
// changed code shows at the next read.
std::u16string Hyperlink::Address() { return (State(), TargetOf(story_, field_).address); }

std::u16string Hyperlink::SubAddress() { return (State(), TargetOf(story_, field_).subAddress); }

std::u16string Hyperlink::ScreenTip() { return (State(), TargetOf(story_, field_).screenTip); }

std::u16string Hyperlink::TextToDisplay() {
  State();
  const auto [start, end] = ResultSpan();
  return story_.Text(start, end);
}

int32_t Hyperlink::Type() {
  State();
  const auto [start, end] = ResultSpan();
  const bool onPicture =
      end - start == 1 && story_.Text(start, end) == std::u16string(1, document::kInlineShapeChar);
  if (onPicture) return static_cast<int32_t>(::word::MsoHyperlinkType::InlineShape);
  // A floating shape is looked for only when the result is empty. An empty result with no shape at
  // it is still reported as a range.
  if (start == end && LinkedShape() != nullptr) return static_cast<int32_t>(::word::MsoHyperlinkType::Shape);
  return static_cast<int32_t>(::word::MsoHyperlinkType::Range);
}

document::Shape* Hyperlink::LinkedShape() const {
  const auto [start, end] = ResultSpan();
  for (document::Shape* shape : document::ShapesOf(story_)) {
    // Inline shapes are dealt with through the result's text, and a shape without a home paragraph
    // has no position to compare.
    if (shape->isInline || shape->home == nullptr) continue;
    const int32_t position = document::PositionOf(*shape->home, shape, document::InlineKind::Shape);
    // Both ends count. For an empty result at 9 that leaves exactly position 9; an exclusive end
    // would match nothing.
    if (position >= start && position <= end) return shape;
  }
  return nullptr;
}

com::Ptr<com::IDispatch> Hyperlink::Shape() {
  State();
  const auto [start, end] = ResultSpan();
  // Uses the same condition as Type, so a shape is handed out just when the result is empty and a
  // shape is anchored there.
  document::Shape* shape = start == end ? LinkedShape() : nullptr;
  if (shape == nullptr) Fail(kCommandFailed, "the hyperlink is not on a floating shape");
  // `class` is needed because inside Hyperlink the plain name Shape means this member function.
  return com::Make<class Shape>(Shared(), *shape);
}

com::Ptr<com::IDispatch> Hyperlink::Range() {
  State();
  const auto [start, end] = ResultSpan();
  return NewRange(Shared(), story_, start, end);
}

// The five optional arguments are accepted so that calls passing them work, but they are unnamed
// and have no effect.
void Hyperlink::Follow(std::optional<com::Variant>, std::optional<com::Variant>, std::optional<com::Variant>,
                       std::optional<com::Variant>, std::optional<com::Variant>) {
  const HyperlinkCode target = (State(), TargetOf(story_, field_));
  FollowLinkTarget(State(), target.address, target.subAddress);
}

void Hyperlink::Delete() {
  DocumentState& document = State();
  const FieldPlace place = Required(field_);
  // The end mark first, so that the earlier positions hold.
  document.Editor().Delete(story_, place.end, place.end + 1);
  // Removes the begin mark, the code and the separator, leaving the result as plain text. With
  // marks at 4, 20 and 26, the first call takes out 26 and this one 4 to 20, so the five result
  // characters now start at 4. A field without a separator loses its code too, and nothing
  // remains.
  document.Editor().Delete(story_, place.begin, place.ResultStart());
}

void FollowLinkTarget(DocumentState& document, const std::u16string& address,
                      const std::u16string& subAddress) {
  // Only a link with a subaddress and no address is followed. One with an address, or with no
  // target at all, returns quietly and leaves the selection alone.
  if (!address.empty() || subAddress.empty()) return;
  const document::Bookmark* bookmark = document.Model().FindBookmark(subAddress);
  // The bookmark's start paragraph supplies the story to select in, so a bookmark without one
  // fails like a missing bookmark, before the selection is touched.
  if (bookmark == nullptr || bookmark->startHome == nullptr)
    Fail(kCommandFailed, "the link's place is not in the document");
  const auto [start, end] = document::BookmarkRange(*bookmark);
  SelectionState& selection = document.Selection();
  // Cleared so that the selection is the text span set next and no longer a shape.
  selection.shape = nullptr;
  selection.span.MoveTo(*bookmark->startHome->GetStory(), start, end);
}

// Keeps the order of `fields`, so items number the links as they come in the document. Each
// field's code is read from `story`, which must be the story the fields stand in.
std::vector<document::Field*> HyperlinkFields(const document::Story& story,
                                              const std::vector<document::Field*>& fields) {
  std::vector<document::Field*> links;
  for (document::Field* field : fields) {
    if (IsHyperlink(story, *field)) links.push_back(field);
  }
  return links;
}

com::Ptr<com::IDispatch> NewHyperlinks(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                       int32_t start, int32_t end) {
  // A link that only partly overlaps the span is included, as FieldsBetween goes by overlap.
  return com::Make<Hyperlinks>(document, story,
                               HyperlinkFields(story, FieldsBetween(*document, story, start, end)));
}

}  // namespace standins::word
