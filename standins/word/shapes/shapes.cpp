/*
 * Presents the drawings of a story as collections and single-shape objects for callers that use
 * Word's object model. The factory functions at the end filter a story's shapes into a vector of
 * raw pointers, Item wraps one of them in a Shape or InlineShape, and both of those take their
 * behaviour from ShapeFace. ShapeFace reaches the model through Live(), which fails once the shape
 * has left the document, and hands out format objects built from the shape's current values. The
 * two kinds differ mainly in the member table that ShapeMembers builds for them.
 */
#include "standins/word/shapes/shapes.h"

#include <pugixml.hpp>

#include <algorithm>

#include "platform/win/text.h"
#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/word/controls/hosted_controls.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/range.h"
#include "standins/word/shapes/fill_line_formats.h"
#include "standins/word/shapes/shape_appearance.h"
#include "standins/word/shapes/shape_effects.h"
#include "standins/word/shapes/shape_formats.h"
#include "standins/word/shapes/shape_hyperlink.h"
#include "standins/word/shapes/shape_removal.h"

namespace standins::word {
namespace {

using ::word::MsoShapeType;
using ::word::WdInlineShapeType;
using ::word::WdWrapType;

// A picture counts as linked when it has a target and no embedded image. One with both an image
// part and a target is reported as an ordinary picture.
bool IsLinkedPicture(const document::Shape& shape) {
  return shape.imagePart.empty() && !shape.linkedTarget.empty();
}

MsoShapeType FloatingTypeOf(const document::Shape& shape) {
  switch (shape.kind) {
    case document::ShapeKind::Picture:
      return IsLinkedPicture(shape) ? MsoShapeType::LinkedPicture : MsoShapeType::Picture;
    case document::ShapeKind::Group:
      return MsoShapeType::Group;
    case document::ShapeKind::TextBox:
      return MsoShapeType::TextBox;
    case document::ShapeKind::Chart:
      return MsoShapeType::Chart;
    case document::ShapeKind::Diagram:
      return MsoShapeType::SmartArt;
    case document::ShapeKind::Canvas:
      return MsoShapeType::Canvas;
    case document::ShapeKind::Ole:
      return MsoShapeType::EmbeddedOleObject;
    // These two kinds leave the switch, and the text path then decides: a shape with one is a
    // TextEffect, a shape without one an AutoShape.
    case document::ShapeKind::Shape:
    case document::ShapeKind::Other:
      break;
  }
  return shape.textPath.empty() ? MsoShapeType::AutoShape : MsoShapeType::TextEffect;
}

WdInlineShapeType InlineTypeOf(const document::Shape& shape) {
  switch (shape.kind) {
    case document::ShapeKind::Ole:
      return WdInlineShapeType::EmbeddedOleObject;
    case document::ShapeKind::Chart:
      return WdInlineShapeType::Chart;
    case document::ShapeKind::Diagram:
      return WdInlineShapeType::SmartArt;
    case document::ShapeKind::Canvas:
      return WdInlineShapeType::LockedCanvas;
    // Kinds with no inline type of their own, such as Group or TextBox, end up here with Picture
    // and are reported as a picture or a linked picture.
    default:
      break;
  }
  return IsLinkedPicture(shape) ? WdInlineShapeType::LinkedPicture : WdInlineShapeType::Picture;
}

/// The file's name of a wrapping that can be set, or null.
const char* WrapNameOf(int32_t type) {
  // Inline, Front and Behind have no name here and give null, which the setter in
  // ShapeFace::WrapFormat turns into an error.
  switch (static_cast<WdWrapType>(type)) {
    case WdWrapType::Square:
      return "square";
    case WdWrapType::Tight:
      return "tight";
    case WdWrapType::Through:
      return "through";
    case WdWrapType::TopBottom:
      return "topAndBottom";
    default:
      return nullptr;
  }
}

int32_t WrapTypeOf(const document::Shape& shape) {
  // Tested before the wrap name, so an inline shape reports Inline whatever its wrap.type holds.
  if (shape.isInline) return static_cast<int32_t>(WdWrapType::Inline);
  const std::string& type = shape.wrap.type;
  if (type == "square") return static_cast<int32_t>(WdWrapType::Square);
  if (type == "tight") return static_cast<int32_t>(WdWrapType::Tight);
  if (type == "through") return static_cast<int32_t>(WdWrapType::Through);
  if (type == "topAndBottom") return static_cast<int32_t>(WdWrapType::TopBottom);
  // A name that matches none of the four above, the empty string included, means that text does
  // not wrap; behindText then picks the side.
  return static_cast<int32_t>(shape.behindText ? WdWrapType::Behind : WdWrapType::Front);
}

/// Word's WdRelativeHorizontalPosition and WdRelativeVerticalPosition of the file's names.
int32_t RelativeTo(const std::string& from, bool horizontal) {
  // These two names mean the same on both axes. The rest depend on the axis: "leftMargin" gives 4
  // horizontally, but vertically it is unknown and falls through to 2, the value that "paragraph"
  // has there. The horizontal fallback is also 2, the value of "column".
  if (from == "margin") return 0;
  if (from == "page") return 1;
  if (horizontal) {
    if (from == "column") return 2;
    if (from == "character") return 3;
    if (from == "leftMargin") return 4;
    if (from == "rightMargin") return 5;
    if (from == "insideMargin") return 6;
    if (from == "outsideMargin") return 7;
    return 2;
  }
  if (from == "paragraph") return 2;
  if (from == "line") return 3;
  if (from == "topMargin") return 4;
  if (from == "bottomMargin") return 5;
  if (from == "insideMargin") return 6;
  if (from == "outsideMargin") return 7;
  return 2;
}

/// The ProgID of an embedded object and whether it shows as an icon, from its element.
std::pair<std::u16string, bool> OleDetailsOf(const document::Shape& shape) {
  const pugi::xml_node source(shape.source.Node());
  // Searches the descendants depth first and takes the first match. The name is compared with its
  // prefix, so an element bound to the same namespace under another prefix is not found.
  const pugi::xml_node object = source.find_node(
      [](const pugi::xml_node& node) { return std::string_view(node.name()) == "o:OLEObject"; });
  if (!object) return {u"", false};
  // A missing attribute reads as an empty string, so an object without a DrawAspect is reported as
  // not shown as an icon.
  return {win::Utf8ToUtf16(object.attribute("ProgID").as_string()),
          std::string_view(object.attribute("DrawAspect").as_string()) == "Icon"};
}

std::vector<document::Shape*> FloatingShapesOf(const document::Story& story) {
  std::vector<document::Shape*> shapes = document::ShapesOf(story);
  std::erase_if(shapes, [](const document::Shape* shape) { return shape->isInline; });
  return shapes;
}

}  // namespace

int32_t InlineShapeTypeOf(const document::Shape& shape) { return static_cast<int32_t>(InlineTypeOf(shape)); }

int32_t ShapePosition(const document::Shape& shape) {
  // A shape without a paragraph or story yields -1 instead of an error; callers in this code test
  // for it or drop it by comparing with a range start.
  if (shape.home == nullptr || shape.home->GetStory() == nullptr) return -1;
  if (shape.isInline) return document::PositionOf(*shape.home, &shape, document::InlineKind::Shape);
  // A floating shape is placed by its paragraph alone: in a paragraph that starts at 40 it reports
  // 40, wherever its item sits among the text.
  return shape.home->GetStory()->StartOf(*shape.home);
}

Shapes::Shapes(std::shared_ptr<DocumentState> document, std::vector<document::Shape*> shapes)
    : DocumentBound(std::move(document)), shapes_(std::move(shapes)) {}

const com::MemberTable& Shapes::Members() {
  using M = com::Member<Shapes>;
  // Built on the first call and shared by all later ones. DISPID_VALUE makes Item the default
  // member, so a script can index the collection directly.
  static const com::MemberTable table(u"Shapes", EitherWay({
                                                     M::Get(u"Count", &Shapes::Count),
                                                     M::Method(u"Item", com::DISPID_VALUE, &Shapes::Item),
                                                     M::Get(u"Height", &Shapes::Height),
                                                 }));
  return table;
}

// Counts the vector filled at construction, which no method of this class changes; shapes added to
// the story later appear only in a new collection.
int32_t Shapes::Count() { return (State(), static_cast<int32_t>(shapes_.size())); }

com::Ptr<com::IDispatch> Shapes::Item(int32_t index) {
  // Indexes start at 1, so Item(1) reads shapes_[0], and 0 or Count() + 1 fails. The test has to
  // come before the cast, which would turn a negative index into a huge one.
  if (index < 1 || index > Count()) NoSuchMember("no such shape");
  return com::Make<Shape>(Shared(), *shapes_[static_cast<size_t>(index - 1)]);
}

double Shapes::Height() {
  // front() on an empty vector is undefined, so an empty collection fails here first.
  if (Count() == 0) Fail(kCommandFailed, "the range holds no shape");
  return PointsFromEmu(shapes_.front()->heightEmu);
}

ShapeFace::ShapeFace(std::shared_ptr<DocumentState> document, document::Shape& shape)
    : DocumentBound(std::move(document)), shape_(shape) {}

// Returns the wrapped shape after checking that it is still in the document. A group member is
// judged by its outermost group, since that is the shape whose home is tested; the result is still
// the member itself, not the group. Call it before reading shape_, so that a deleted shape gives
// the caller an error and not stale values.
document::Shape& ShapeFace::Live() const {
  Model();
  const document::Shape* top = &shape_;
  while (top->group != nullptr) top = top->group;
  if (top->home == nullptr) Fail(kObjectDeleted, "the shape was deleted");
  return shape_;
}

int32_t ShapeFace::Type() { return static_cast<int32_t>(FloatingTypeOf(Live())); }
int32_t ShapeFace::InlineType() { return InlineShapeTypeOf(Live()); }
std::u16string ShapeFace::Name() { return Live().name; }
std::u16string ShapeFace::AlternativeText() { return Live().alternativeText; }

void ShapeFace::SetAlternativeText(const std::u16string& text) {
  State().Editor().SetAlternativeText(Live(), text);
}

std::u16string ShapeFace::Title() { return Live().title; }
// An absent offset reads as 0, so a 0 does not show whether the drawing states a position. Top()
// does the same.
double ShapeFace::Left() { return PointsFromEmu(Live().position.horizontalOffsetEmu.value_or(0)); }
double ShapeFace::Top() { return PointsFromEmu(Live().position.verticalOffsetEmu.value_or(0)); }
double ShapeFace::Width() { return PointsFromEmu(Live().widthEmu); }
double ShapeFace::Height() { return PointsFromEmu(Live().heightEmu); }

int32_t ShapeFace::ZOrderPosition() {
  const document::Shape& shape = Live();
  std::vector<document::Shape*> shapes = FloatingShapesOf(*shape.home->GetStory());
  // Rank by zOrder, counted from 1. The sort is stable, so equal values keep their story order:
  // shapes with zOrder 5, 2 and 5 get positions 2, 1 and 3.
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const auto* a, const auto* b) { return a->zOrder < b->zOrder; });
  const auto found = std::find(shapes.begin(), shapes.end(), &shape);
  // FloatingShapesOf leaves inline shapes out, so one of those is not found and reports 1.
  return found == shapes.end() ? 1 : static_cast<int32_t>(found - shapes.begin()) + 1;
}

int32_t ShapeFace::RelativeHorizontalPosition() { return RelativeTo(Live().position.horizontalFrom, true); }
int32_t ShapeFace::RelativeVerticalPosition() { return RelativeTo(Live().position.verticalFrom, false); }

// The range covers the whole paragraph that holds the outermost group: with a start of 40 and a
// length of 12 it is [40, 52).
com::Ptr<com::IDispatch> ShapeFace::Anchor() {
  const document::Shape& shape = Live();
  const document::Shape* top = &shape;
  while (top->group != nullptr) top = top->group;
  document::Story& story = *top->home->GetStory();
  const int32_t start = story.StartOf(*top->home);
  return NewRange(Shared(), story, start, start + top->home->Length());
}

com::Ptr<com::IDispatch> ShapeFace::Range() {
  const document::Shape& shape = Live();
  const int32_t position = ShapePosition(shape);
  // An inline shape occupies one character, so its range is [position, position + 1). A floating
  // shape has no character of its own, and a shape without a position gives -1; both get the
  // anchor paragraph.
  if (!shape.isInline || position < 0) return Anchor();
  return NewRange(Shared(), *shape.home->GetStory(), position, position + 1);
}

com::Ptr<com::IDispatch> ShapeFace::GroupItems() {
  const document::Shape& shape = Live();
  if (shape.kind != document::ShapeKind::Group && shape.kind != document::ShapeKind::Canvas) {
    Fail(kCommandFailed, "the shape is not a group");
  }
  std::vector<document::Shape*> members;
  // Only direct members are listed, so a group inside the group is one item. The pointers are
  // borrowed: shape.members keeps ownership.
  for (const auto& member : shape.members) members.push_back(member.get());
  return com::Make<Shapes>(Shared(), std::move(members));
}

// The word class is needed because the method of the same name hides the type inside ShapeFace.
// The other factories below that write it have the same reason.
com::Ptr<com::IDispatch> ShapeFace::TextFrame() { return com::Make<class TextFrame>(Shared(), Live()); }

com::Ptr<com::IDispatch> ShapeFace::TextFrame2() {
  return com::Make<class TextFrame2>(com::Make<class TextFrame>(Shared(), Live()));
}

com::Ptr<com::IDispatch> ShapeFace::Fill() { return com::Make<FillFormat>(Shared(), Live()); }
com::Ptr<com::IDispatch> ShapeFace::Line() { return com::Make<LineFormat>(Shared(), Live()); }
com::Ptr<com::IDispatch> ShapeFace::Shadow() {
  const ShapeEffects effects = Effects();
  // The shadow's state and transparency are read now and passed as values; writing goes through
  // the closure. It holds the document by shared pointer, which keeps the state alive as long as
  // the format object, and marks the document unsaved itself.
  return com::Make<ShadowFormat>(Tristate(effects.shadow), effects.shadowTransparency,
                                 [document = Shared(), &shape = Live()](double transparency) {
                                   WriteShadowTransparency(shape, transparency);
                                   document->Model().SetSaved(false);
                                 });
}
com::Ptr<com::IDispatch> ShapeFace::ThreeD() { return com::Make<ThreeDFormat>(Tristate(Effects().threeD)); }
com::Ptr<com::IDispatch> ShapeFace::Reflection() {
  return com::Make<ReflectionFormat>(Effects().reflection ? kSomeReflection : kNoReflection);
}
com::Ptr<com::IDispatch> ShapeFace::Glow() { return com::Make<GlowFormat>(Effects().glowRadius); }
com::Ptr<com::IDispatch> ShapeFace::SoftEdge() { return com::Make<SoftEdgeFormat>(Effects().softEdgeRadius); }
double ShapeFace::Rotation() { return AppearanceOf(Live()).rotation; }
ShapeEffects ShapeFace::Effects() const { return AppearanceOf(Live()).effects; }

com::Ptr<com::IDispatch> ShapeFace::WrapFormat() {
  document::Shape& shape = Live();
  // An inline shape gets a format object without a setter; only a floating one is given the
  // closure that changes its wrapping.
  if (shape.isInline) return com::Make<class WrapFormat>(WrapTypeOf(shape));
  return com::Make<class WrapFormat>(WrapTypeOf(shape), [document = Shared(), &shape](int32_t type) {
    const char* name = WrapNameOf(type);
    // Tested before the assignment, so a refused type leaves the old wrapping and the saved flag
    // as they were.
    if (name == nullptr) Fail(kValueOutOfRange, "that wrapping cannot be set here");
    shape.wrap.type = name;
    document->Model().SetSaved(false);
  });
}

com::Ptr<com::IDispatch> ShapeFace::OLEFormat() {
  document::Shape& shape = Live();
  // A shape that is no OLE object gives null here, whereas LinkFormat fails for a shape that is
  // not linked.
  if (shape.kind != document::ShapeKind::Ole) return nullptr;
  auto [progId, asIcon] = OleDetailsOf(shape);
  // A ProgID found for a hosted control takes precedence; the one read from the element stays in
  // use when that lookup returns an empty string.
  if (std::u16string control = HostedControlProgId(State(), shape); !control.empty())
    progId = std::move(control);
  return com::Make<class OLEFormat>(Shared(), shape, std::move(progId), asIcon);
}

com::Ptr<com::IDispatch> ShapeFace::LinkFormat() {
  const document::Shape& shape = Live();
  if (!IsLinkedPicture(shape)) Fail(kCommandFailed, "the shape is not linked");
  return com::Make<class LinkFormat>(shape.linkedTarget);
}

com::Ptr<com::IDispatch> ShapeFace::TextEffect() { return com::Make<TextEffectFormat>(Live().textPath); }

com::Ptr<com::IDispatch> ShapeFace::Hyperlink() { return NewShapeHyperlink(Shared(), Live()); }
// Live() is called only for its check, so a deleted shape fails instead of answering null.
com::Ptr<com::IDispatch> ShapeFace::Field() { return (Live(), nullptr); }

void ShapeFace::Select() {
  document::Shape& shape = Live();
  const document::Shape* top = &shape;
  while (top->group != nullptr) top = top->group;
  SelectionState& selection = State().Selection();
  document::Story& story = *top->home->GetStory();
  const int32_t position = ShapePosition(*top);
  selection.span.MoveTo(story, position, top->isInline ? position + 1 : position);
  selection.shape = top->isInline ? nullptr : &shape;
}

void ShapeFace::Delete() {
  document::Shape& shape = Live();
  // Refused before anything changes, because RemoveShapeUndoably looks for the shape among its
  // paragraph's items.
  if (shape.group != nullptr) Fail(kCommandFailed, "a member of a group is deleted with its group");
  DocumentState& document = State();
  // Cleared before the removal so that the selection does not keep pointing at a shape that has
  // left the document.
  if (document.Selection().shape == &shape) document.Selection().shape = nullptr;
  RemoveShapeUndoably(document, shape);
}

// Builds the member list for both kinds of shape. T is the class whose table the entries go into,
// while the functions come from ShapeFace. The flag selects what differs: "Type" is answered by
// Type() or InlineType(), and size can be set only on an inline shape.
template <typename T>
std::vector<com::MemberEntry> ShapeMembers(bool floating) {
  using M = com::Member<T>;
  using S = ShapeFace;
  std::vector<com::MemberEntry> entries = {
      M::Get(u"Type", floating ? &S::Type : &S::InlineType),
      M::Get(u"Name", &S::Name),
      M::Property(u"AlternativeText", &S::AlternativeText, &S::SetAlternativeText),
      M::Get(u"Title", &S::Title),
      M::Get(u"Range", &S::Range),
      M::Get(u"OLEFormat", &S::OLEFormat),
      M::Get(u"LinkFormat", &S::LinkFormat),
      M::Get(u"Hyperlink", &S::Hyperlink),
      M::Get(u"TextEffect", &S::TextEffect),
      M::Get(u"Fill", &S::Fill),
      M::Get(u"Line", &S::Line),
      M::Get(u"Shadow", &S::Shadow),
      M::Get(u"ThreeD", &S::ThreeD),
      M::Get(u"Reflection", &S::Reflection),
      M::Get(u"Glow", &S::Glow),
      M::Get(u"SoftEdge", &S::SoftEdge),
      M::Method(u"Select", &S::Select),
      M::Method(u"Delete", &S::Delete),
  };
  if (!floating) {
    // An inline shape is sized by its caller; a floating one keeps the size of its file.
    entries.push_back(M::Property(u"Width", &S::Width, &S::SetWidth));
    entries.push_back(M::Property(u"Height", &S::Height, &S::SetHeight));
    entries.push_back(M::Property(u"LockAspectRatio", &S::LockAspectRatio, &S::SetLockAspectRatio));
    entries.push_back(M::Get(u"Field", &S::Field));
    return entries;
  }
  entries.push_back(M::Get(u"Width", &S::Width));
  entries.push_back(M::Get(u"Height", &S::Height));
  // Elements of an initializer list are const, so each entry is copied into the loop variable;
  // that copy can then be moved into the vector.
  for (auto entry :
       {M::Get(u"Left", &S::Left), M::Get(u"Top", &S::Top), M::Get(u"ZOrderPosition", &S::ZOrderPosition),
        M::Get(u"RelativeHorizontalPosition", &S::RelativeHorizontalPosition),
        M::Get(u"RelativeVerticalPosition", &S::RelativeVerticalPosition), M::Get(u"Anchor", &S::Anchor),
        M::Get(u"GroupItems", &S::GroupItems), M::Get(u"TextFrame", &S::TextFrame),
        M::Get(u"WrapFormat", &S::WrapFormat), M::Get(u"TextFrame2", &S::TextFrame2),
        M::Get(u"Rotation", &S::Rotation)}) {
    entries.push_back(std::move(entry));
  }
  return entries;
}

const com::MemberTable& Shape::Members() {
  // Shape and InlineShape each keep a table of their own, because the same name can lead to
  // different functions in the two.
  static const com::MemberTable table(u"Shape", EitherWay(ShapeMembers<Shape>(true)));
  return table;
}

const com::MemberTable& InlineShape::Members() {
  static const com::MemberTable table(u"InlineShape", EitherWay(ShapeMembers<InlineShape>(false)));
  return table;
}

InlineShapes::InlineShapes(std::shared_ptr<DocumentState> document, std::vector<document::Shape*> shapes,
                           document::Story* story, int32_t insertAt)
    : DocumentBound(std::move(document)), shapes_(std::move(shapes)), story_(story), insertAt_(insertAt) {}

const com::MemberTable& InlineShapes::Members() {
  using M = com::Member<InlineShapes>;
  static const com::MemberTable table(u"InlineShapes",
                                      EitherWay({
                                          M::Get(u"Count", &InlineShapes::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &InlineShapes::Item),
                                          M::Method(u"AddOLEObject", &InlineShapes::AddOLEObject),
                                          M::Method(u"AddOLEControl", &InlineShapes::AddOLEControl),
                                      }));
  return table;
}

int32_t InlineShapes::Count() { return (State(), static_cast<int32_t>(shapes_.size())); }

com::Ptr<com::IDispatch> InlineShapes::Item(int32_t index) {
  // The same rule as in Shapes::Item: indexes run from 1 to Count(), and the test precedes the
  // cast.
  if (index < 1 || index > Count()) NoSuchMember("no such inline shape");
  return com::Make<InlineShape>(Shared(), *shapes_[static_cast<size_t>(index - 1)]);
}

com::Ptr<com::IDispatch> NewShapes(const std::shared_ptr<DocumentState>& document,
                                   const document::Story& story) {
  return com::Make<Shapes>(document, FloatingShapesOf(story));
}

com::Ptr<com::IDispatch> NewShapeRange(const std::shared_ptr<DocumentState>& document,
                                       const document::Story& story, int32_t start, int32_t end) {
  // ShapesNear supplies the candidates, and the filter below makes the exact decision.
  std::vector<document::Shape*> shapes = document::ShapesNear(story, start, end);
  std::erase_if(shapes, [&](const document::Shape* shape) {
    if (shape->isInline) return true;
    const int32_t position = ShapePosition(*shape);
    // An empty range is treated as one character long, so a cursor at 40 finds a shape anchored to
    // the paragraph starting at 40. Since the position is the paragraph's start, a range of [45,
    // 60) in that paragraph does not include the shape.
    return position < start || position >= std::max(end, start + 1);
  });
  return com::Make<Shapes>(document, std::move(shapes));
}

com::Ptr<com::IDispatch> NewInlineShapes(const std::shared_ptr<DocumentState>& document,
                                         document::Story& story, int32_t start, int32_t end) {
  // A range that covers the whole story keeps all its inline shapes, with no need to look up their
  // positions.
  const bool whole = start <= 0 && end >= story.Length();
  std::vector<document::Shape*> shapes =
      whole ? document::ShapesOf(story) : document::ShapesNear(story, start, end);
  std::erase_if(shapes, [&](const document::Shape* shape) {
    if (!shape->isInline) return true;
    if (whole) return false;
    const int32_t position = ShapePosition(*shape);
    // Here the end is strictly exclusive, unlike in NewShapeRange: a shape at 45 is in [45, 46)
    // but not in the empty range [45, 45).
    return position < start || position >= end;
  });
  // The collection also keeps the story and a place for insertion; a negative start becomes 0, so
  // that place is never before the story.
  return com::Make<InlineShapes>(document, std::move(shapes), &story, std::max(start, 0));
}

}  // namespace standins::word
