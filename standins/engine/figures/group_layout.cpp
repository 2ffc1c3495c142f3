/*
 * Reads where a group's members lie from its source XML and scales those boxes into the group's
 * frame. MemberFrames pairs the member elements directly under the group with the model's members
 * by order alone, so a nested group gets one frame here and its own members none.
 */
#include "standins/engine/figures/group_layout.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "standins/document/model/shape.h"

namespace standins::engine {
namespace {

/// A rectangle in EMU, as a:xfrm gives it.
struct EmuBox {
  double x = 0, y = 0, width = 0, height = 0;
};

// These names must match what the model lists as members; one too many or too few shifts the
// frames of those after it.
bool IsMember(std::string_view name) {
  return name == "pic:pic" || name == "wps:wsp" || name == "wpg:grpSp" || name == "wpg:wgp";
}

double Number(const pugi::xml_node& node, const char* attribute) {
  return std::strtod(node.attribute(attribute).value(), nullptr);
}

/// The first a:xfrm among a member's property children (spPr, grpSpPr).
pugi::xml_node TransformOf(const pugi::xml_node& object) {
  // Looks exactly two levels down, so a group without a transform of its own does not take one
  // from a shape's properties, which lie deeper.
  for (const pugi::xml_node& child : object.children()) {
    if (const pugi::xml_node transform = child.child("a:xfrm")) return transform;
  }
  return pugi::xml_node();
}

std::optional<EmuBox> BoxOf(const pugi::xml_node& transform, const char* offset, const char* extent) {
  const pugi::xml_node off = transform.child(offset), ext = transform.child(extent);
  // Extents must be positive because Scaled divides by the children's.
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

layout::Rect Scaled(const EmuBox& member, const EmuBox& children, const layout::Rect& frame) {
  // With child space starting at 1000 and 4000 wide, and a frame 200 wide, a member at 2000 of
  // width 1000 gets offset 50 and width 50. Sizes are capped before the offsets, so the clamps'
  // upper bound does not fall below zero.
  const double scaleX = frame.width / children.width, scaleY = frame.height / children.height;
  const double width = std::min(member.width * scaleX, frame.width);
  const double height = std::min(member.height * scaleY, frame.height);
  const double x = std::clamp((member.x - children.x) * scaleX, 0.0, frame.width - width);
  const double y = std::clamp((member.y - children.y) * scaleY, 0.0, frame.height - height);
  return {frame.x + x, frame.y + y, width, height};
}

}  // namespace

std::vector<layout::Rect> MemberFrames(const document::Shape& group, const layout::Rect& frame) {
  std::vector<layout::Rect> frames(group.members.size(), frame);
  const pugi::xml_node element = GroupElement(group);
  const std::optional<EmuBox> children = BoxOf(TransformOf(element), "a:chOff", "a:chExt");
  if (!element || !children) return frames;
  size_t index = 0;
  for (const pugi::xml_node& child : element.children()) {
    if (!IsMember(child.name()) || index >= frames.size()) continue;
    if (const std::optional<EmuBox> box = BoxOf(TransformOf(child), "a:off", "a:ext"))
      frames[index] = Scaled(*box, *children, frame);
    // Moves on even for a member without a box, to keep the later ones paired.
    ++index;
  }
  return frames;
}

}  // namespace standins::engine
