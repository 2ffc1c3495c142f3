/*
 * Places the members of a shape group by mapping their boxes linearly from the group's child space
 * into its frame. DrawingML and VML state these boxes differently, but both are read into the same
 * box type and share one scaling step. Members are paired with the group's XML children purely by
 * order, so the name filters here must accept the same children, in the same order, as the model's
 * member list holds. Stated frames are found by recursion from a shape up to its outermost group.
 */
#include "standins/layout/adapter/group_layout.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "standins/document/model/shape.h"
#include "standins/document/read/vml_style.h"

namespace standins::layout {
namespace {

/// VML's coordinate space where a group states none.
constexpr double kVmlDefaultCoordSize = 1000;

/// A rectangle in the units of the group's child space: EMU, as a:xfrm gives it, or VML's
/// coordinate units.
struct EmuBox {
  double x = 0, y = 0, width = 0, height = 0;
};

// Names the children that take up a member index; others, such as the group's property elements,
// are passed over without counting.
bool IsMember(std::string_view name) {
  return name == "pic:pic" || name == "wps:wsp" || name == "wpg:grpSp" || name == "wpg:wgp";
}

// An absent node or attribute reads as an empty string and so gives 0.
double Number(const pugi::xml_node& node, const char* attribute) {
  return std::strtod(node.attribute(attribute).value(), nullptr);
}

/// The first a:xfrm among a member's property children (spPr, grpSpPr).
pugi::xml_node TransformOf(const pugi::xml_node& object) {
  for (const pugi::xml_node& child : object.children()) {
    if (const pugi::xml_node transform = child.child("a:xfrm")) return transform;
  }
  return pugi::xml_node();
}

std::optional<EmuBox> BoxOf(const pugi::xml_node& transform, const char* offset, const char* extent) {
  const pugi::xml_node off = transform.child(offset), ext = transform.child(extent);
  // Extents must be positive because a child space's extent becomes a divisor in Scaled.
  if (!off || !ext || Number(ext, "cx") <= 0 || Number(ext, "cy") <= 0) return std::nullopt;
  return EmuBox{Number(off, "x"), Number(off, "y"), Number(ext, "cx"), Number(ext, "cy")};
}

/// The group element itself (wpg:wgp, a nested wpg:grpSp) inside the shape's source.
pugi::xml_node GroupElement(const document::Shape& group) {
  if (!group.source) return pugi::xml_node();
  const pugi::xml_node root(group.source.Node());
  const std::string_view name = root.name();
  if (name == "wpg:wgp" || name == "wpg:grpSp") return root;
  return root.select_node(".//wpg:wgp").node();
}

// With a child space of 2000 by 1000 at 0,0 and a frame of 100 by 50 at 10,20, both scales are
// 0.05. A member of 1000 by 500 at 500,500 becomes 50 by 25, offset 25,25, and so lies at 35,45.
Rect Scaled(const EmuBox& member, const EmuBox& children, const Rect& frame) {
  const double scaleX = frame.width / children.width, scaleY = frame.height / children.height;
  // Size is capped before the offset is clamped: std::clamp needs an upper bound no lower than 0.
  // A member larger than the frame shrinks to it, and one lying outside is moved to the edge.
  const double width = std::min(member.width * scaleX, frame.width);
  const double height = std::min(member.height * scaleY, frame.height);
  const double x = std::clamp((member.x - children.x) * scaleX, 0.0, frame.width - width);
  const double y = std::clamp((member.y - children.y) * scaleY, 0.0, frame.height - height);
  return {frame.x + x, frame.y + y, width, height};
}

/// The v:group element that a VML group's source holds: the source itself for a nested group.
pugi::xml_node VmlGroupElement(const document::Shape& group) {
  if (!group.source) return pugi::xml_node();
  const pugi::xml_node root(group.source.Node());
  if (std::string_view(root.name()) == "v:group") return root;
  return root.child("v:group");
}

// A v:shapetype is a definition that shapes refer to, so it must not use up a member index.
bool IsVmlMember(std::string_view name) { return name.starts_with("v:") && name != "v:shapetype"; }

/// Two numbers of an attribute such as coordsize="21600,21600".
std::pair<double, double> NumberPair(const pugi::xml_node& node, const char* attribute, double fallback) {
  const char* text = node.attribute(attribute).value();
  char* end = nullptr;
  const double first = std::strtod(text, &end);
  // An unmoved end pointer means that no number was read. Each half falls back separately: ",500"
  // gives the fallback and 500, while "500" gives 500 and the fallback.
  const bool hasFirst = end != text;
  double second = fallback;
  if (*end == ',') {
    const char* rest = end + 1;
    second = std::strtod(rest, &end);
    if (end == rest) second = fallback;
  }
  return {hasFirst ? first : fallback, second};
}

double StyleNumber(std::string_view style, std::string_view key) {
  // The copy supplies the terminating null that strtod needs. A unit after the number is ignored,
  // so "12pt" reads as 12.
  const std::string value(document::VmlStyleValue(style, key));
  return std::strtod(value.c_str(), nullptr);
}

std::optional<EmuBox> VmlChildSpace(const pugi::xml_node& group) {
  const auto [width, height] = NumberPair(group, "coordsize", kVmlDefaultCoordSize);
  const auto [x, y] = NumberPair(group, "coordorigin", 0);
  if (width <= 0 || height <= 0) return std::nullopt;
  return EmuBox{x, y, width, height};
}

/// A member's place in its group's coordinate space, from its style's left, top, width, height.
std::optional<EmuBox> VmlMemberBox(const pugi::xml_node& member) {
  const std::string_view style = member.attribute("style").value();
  const EmuBox box{StyleNumber(style, "left"), StyleNumber(style, "top"), StyleNumber(style, "width"),
                   StyleNumber(style, "height")};
  if (box.width <= 0 || box.height <= 0) return std::nullopt;
  return box;
}

std::vector<Rect> VmlMemberFrames(const document::Shape& group, const Rect& frame) {
  // Starting from the group's frame means that any early return or unreadable member leaves a
  // usable frame in place.
  std::vector<Rect> frames(group.members.size(), frame);
  const pugi::xml_node element = VmlGroupElement(group);
  const std::optional<EmuBox> children = VmlChildSpace(element);
  // A null element still yields the default child space, so the second test alone would not catch
  // it.
  if (!element || !children) return frames;
  size_t index = 0;
  for (const pugi::xml_node& child : element.children()) {
    if (!IsVmlMember(child.name()) || index >= frames.size()) continue;
    if (const std::optional<EmuBox> box = VmlMemberBox(child)) frames[index] = Scaled(*box, *children, frame);
    // Advances even when the box could not be read; otherwise later members would receive their
    // neighbours' frames.
    ++index;
  }
  return frames;
}

}  // namespace

std::vector<Rect> MemberFrames(const document::Shape& group, const Rect& frame) {
  if (group.markup == document::ShapeMarkup::Vml) return VmlMemberFrames(group, frame);
  std::vector<Rect> frames(group.members.size(), frame);
  const pugi::xml_node element = GroupElement(group);
  // The group's own transform supplies the child space, from chOff and chExt; its off and ext are
  // not read here, because the caller's frame takes their place.
  const std::optional<EmuBox> children = BoxOf(TransformOf(element), "a:chOff", "a:chExt");
  if (!element || !children) return frames;
  size_t index = 0;
  for (const pugi::xml_node& child : element.children()) {
    if (!IsMember(child.name()) || index >= frames.size()) continue;
    if (const std::optional<EmuBox> box = BoxOf(TransformOf(child), "a:off", "a:ext"))
      frames[index] = Scaled(*box, *children, frame);
    ++index;
  }
  return frames;
}

// The outermost group is set at 0,0 at its stated size. Each call on the way back down lays out
// one group inside its parent's result and picks out the one member asked for.
Rect StatedFrameOf(const document::Shape& shape) {
  if (shape.group == nullptr) {
    return {0, 0, static_cast<double>(shape.widthEmu) / document::kEmuPerPoint,
            static_cast<double>(shape.heightEmu) / document::kEmuPerPoint};
  }
  const document::Shape& group = *shape.group;
  const std::vector<Rect> frames = MemberFrames(group, StatedFrameOf(group));
  // Members are matched by address, so the shape must be the very object that its group owns, not
  // a copy.
  for (size_t i = 0; i < group.members.size() && i < frames.size(); ++i)
    if (group.members[i].get() == &shape) return frames[i];
  // A shape that its group does not list gets the group's whole frame.
  return StatedFrameOf(group);
}

}  // namespace standins::layout
