/*
 * Converts shapes of the document model into the layout's inline and floating objects. Sizes and
 * offsets go from EMU to points, and the position names of both drawing vocabularies are mapped to
 * enums with a fallback for unknown names. Text boxes are not read into the state here: FloatOf
 * looks them up in the state's textBoxes, so that map has to be filled before it runs. For a group
 * it also collects the members that hold text, nested groups included.
 */
#include "standins/layout/adapter/shape_reader.h"

#include <algorithm>

#include "standins/document/model/shape.h"
#include "standins/layout/adapter/group_layout.h"
#include "standins/layout/adapter/story_reader.h"
#include "standins/layout/adapter/text_box_body.h"

namespace standins::layout {

// An inch is 914400 EMU or 72 points, so 12700 EMU make one point.
double PointsOfEmu(int64_t emu) { return static_cast<double>(emu) / document::kEmuPerPoint; }

int32_t IdOf(const document::Shape& shape) { return shape.identity; }

namespace {

// DrawingML's names and VML's. Inside and outside margins are taken as on a right-hand page.
HorizontalFrom HorizontalFromOf(const std::string& from) {
  if (from == "page") return HorizontalFrom::Page;
  if (from == "margin") return HorizontalFrom::Margin;
  if (from == "leftMargin" || from == "insideMargin" || from == "left-margin-area" ||
      from == "inner-margin-area")
    return HorizontalFrom::LeftMargin;
  if (from == "rightMargin" || from == "outsideMargin" || from == "right-margin-area" ||
      from == "outer-margin-area")
    return HorizontalFrom::RightMargin;
  // An empty or unknown name means the column; the vertical counterpart falls back to the
  // paragraph.
  return HorizontalFrom::Column;
}

VerticalFrom VerticalFromOf(const std::string& from) {
  if (from == "page") return VerticalFrom::Page;
  if (from == "margin") return VerticalFrom::Margin;
  // Vertically, inside counts as top and outside as bottom.
  if (from == "topMargin" || from == "insideMargin" || from == "top-margin-area" ||
      from == "inner-margin-area")
    return VerticalFrom::TopMargin;
  if (from == "bottomMargin" || from == "outsideMargin" || from == "bottom-margin-area" ||
      from == "outer-margin-area")
    return VerticalFrom::BottomMargin;
  if (from == "line") return VerticalFrom::Line;
  return VerticalFrom::Paragraph;
}

FloatAlign AlignOf(const std::string& align) {
  if (align == "left" || align == "top" || align == "inside") return FloatAlign::Start;
  if (align == "center") return FloatAlign::Center;
  if (align == "right" || align == "bottom" || align == "outside") return FloatAlign::End;
  // With no known alignment name, the object is placed by its offset.
  return FloatAlign::Offset;
}

ExtentFrom ExtentFromOf(const std::string& from) {
  if (from == "page") return ExtentFrom::Page;
  if (from == "leftMargin" || from == "left-margin-area" || from == "insideMargin" ||
      from == "inner-margin-area")
    return ExtentFrom::LeftMargin;
  if (from == "rightMargin" || from == "right-margin-area" || from == "outsideMargin" ||
      from == "outer-margin-area")
    return ExtentFrom::RightMargin;
  if (from == "topMargin" || from == "top-margin-area") return ExtentFrom::TopMargin;
  if (from == "bottomMargin" || from == "bottom-margin-area") return ExtentFrom::BottomMargin;
  return ExtentFrom::Margin;
}

std::optional<ExtentShare> ShareOf(const std::optional<document::RelativeExtent>& extent) {
  // No stated extent gives no share, which leaves the size in points to stand alone.
  if (!extent) return std::nullopt;
  return ExtentShare{ExtentFromOf(extent->from), extent->fraction};
}

/// A text box that grows to its text takes the height of its text, whatever share it states.
bool GrowsToText(const document::Shape& shape) {
  // Other kinds are ruled out before any body is read.
  if (shape.kind != document::ShapeKind::TextBox) return false;
  TextBoxInput body;
  ReadTextBoxBody(shape, body);
  return body.growsToText;
}

WrapMode WrapOf(const document::Shape& shape) {
  const std::string& type = shape.wrap.type;
  // Tight and through wrapping are treated as square, so text keeps to the object's box and not
  // its outline.
  if (type == "square" || type == "tight" || type == "through") return WrapMode::Square;
  if (type == "topAndBottom") return WrapMode::TopAndBottom;
  // The behindText flag counts only here; a shape with one of the wrap types above ignores it.
  return shape.behindText ? WrapMode::BehindText : WrapMode::InFrontOfText;
}

/// Notes, depth first, each member of `group` that holds text, with its frame in `frame`.
void CollectMemberTexts(const ReadingState& state, const document::Shape& group, const Rect& frame,
                        int32_t& ordinal, std::vector<MemberTextBox>& out) {
  // Frames are matched to members by index, so MemberFrames has to return one for each member, in
  // the same order.
  const std::vector<Rect> frames = MemberFrames(group, frame);
  for (size_t i = 0; i < group.members.size(); ++i) {
    const document::Shape& member = *group.members[i];
    // Every member takes a number, with or without text, and the count is shared with nested
    // groups. In a group of a picture, an inner group of two boxes and a last box, the picture is
    // 0, the inner group 1, its boxes 2 and 3, the last box 4. Skipping a member would shift all
    // numbers after it.
    const int32_t place = ordinal++;
    const Rect& at = frames[i];
    if (member.kind == document::ShapeKind::Group && !member.members.empty()) {
      CollectMemberTexts(state, member, at, ordinal, out);
      continue;
    }
    // A linked box shows its part of the text of its chain's first box.
    int32_t link = 0;
    const document::Shape* first = &member;
    // Walks back to the start of the chain, which has to end in a box with no predecessor. The
    // third box of a chain ends with link 2 and the first box's entry as its text.
    for (; first->previousLinked != nullptr; first = first->previousLinked) ++link;
    const auto box = state.textBoxes.find(first);
    if (box != state.textBoxes.end())
      out.push_back({place, at.x, at.y, at.width, at.height, box->second, link});
  }
}

}  // namespace

bool Drawable(const document::Shape& shape) {
  switch (shape.kind) {
    case document::ShapeKind::Chart:
    case document::ShapeKind::Diagram:
    case document::ShapeKind::Ole:
      return false;
    // Kinds not listed above count as drawable, including any added to the enum later.
    default:
      return true;
  }
}

InlineObject InlineObjectOf(const document::Shape& shape) {
  return InlineObject{IdOf(shape), PointsOfEmu(shape.widthEmu), PointsOfEmu(shape.heightEmu),
                      Drawable(shape)};
}

FloatObject FloatOf(ReadingState& state, const document::Shape& shape, Position anchor) {
  FloatObject object;
  object.id = IdOf(shape);
  object.anchor = anchor;
  object.width = PointsOfEmu(shape.widthEmu);
  object.height = PointsOfEmu(shape.heightEmu);
  object.horizontalFrom = HorizontalFromOf(shape.position.horizontalFrom);
  object.horizontalAlign = AlignOf(shape.position.horizontalAlign);
  object.horizontalOffset = PointsOfEmu(shape.position.horizontalOffsetEmu.value_or(0));
  object.verticalFrom = VerticalFromOf(shape.position.verticalFrom);
  object.verticalAlign = AlignOf(shape.position.verticalAlign);
  object.verticalOffset = PointsOfEmu(shape.position.verticalOffsetEmu.value_or(0));
  object.horizontalShare = shape.position.horizontalPercent;
  object.verticalShare = shape.position.verticalPercent;
  object.widthShare = ShareOf(shape.relativeWidth);
  if (!GrowsToText(shape)) object.heightShare = ShareOf(shape.relativeHeight);
  object.wrap = WrapOf(shape);
  // The layout takes a single distance, so the larger of left and right is used: 9 and 12 points
  // give 12.
  object.distance = PointsOfEmu(std::max(shape.wrap.distanceLeftEmu, shape.wrap.distanceRightEmu));
  object.drawable = Drawable(shape);
  const document::Shape* first = &shape;
  for (; first->previousLinked != nullptr; first = first->previousLinked) ++object.linkIndex;
  auto box = state.textBoxes.find(first);
  // Without an entry for the chain's first box, the object keeps no text box.
  if (box != state.textBoxes.end()) object.textBox = box->second;
  int32_t ordinal = 0;
  // The outer frame starts at 0, 0, so the members' places are relative to the object's own top
  // left corner and hold wherever it lands. A shape without members adds nothing.
  CollectMemberTexts(state, shape, Rect{0, 0, object.width, object.height}, ordinal, object.memberTexts);
  return object;
}

}  // namespace standins::layout
