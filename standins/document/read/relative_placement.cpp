/*
 * Turns percentage placements into plain fractions and stores them on a Shape, from either a
 * DrawingML anchor or a VML style string. Both entry points send their text through Share, which
 * scales and range-checks it, and their sizes through ExtentOf, which adds the reference area. A
 * call assigns all four fields, so a value that is absent or rejected clears what the shape held
 * before.
 */
#include "standins/document/read/relative_placement.h"

#include <cmath>
#include <optional>
#include <string>

#include "standins/document/model/shape.h"
#include "standins/document/read/alternate_content.h"
#include "standins/document/read/vml_style.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

/// wp14 percentages are in thousandths of a percent, VML's in tenths.
constexpr double kDrawingPercentUnit = 100000;
constexpr double kVmlPercentUnit = 1000;
/// No object is placed or sized beyond this many times its reference area.
constexpr double kLargestShare = 100;

// Text that yields no integer gives no share, and neither does a result beyond kLargestShare in
// either direction. With the drawing unit 50000 becomes 0.5; with the VML unit 500 does. Negative
// shares pass, which position offsets rely on.
std::optional<double> Share(std::string_view text, double unit) {
  const std::optional<int64_t> value = xml::Integer(text);
  if (!value) return std::nullopt;
  const double share = static_cast<double>(*value) / unit;
  if (!std::isfinite(share) || std::abs(share) > kLargestShare) return std::nullopt;
  return share;
}

/// A size share; a share of zero means the object keeps its stated length.
std::optional<RelativeExtent> ExtentOf(std::optional<double> share, std::string_view from) {
  // Negative sizes are dropped along with zero, and a size that names no area is taken relative to
  // the margin.
  if (!share || *share <= 0) return std::nullopt;
  return RelativeExtent{*share, from.empty() ? std::string("margin") : std::string(from)};
}

std::optional<RelativeExtent> DrawingExtent(const pugi::xml_node& relative, const char* percent) {
  if (!relative) return std::nullopt;
  return ExtentOf(Share(relative.child(percent).text().get(), kDrawingPercentUnit),
                  relative.attribute("relativeFrom").value());
}

}  // namespace

pugi::xml_node AnchorChild(const pugi::xml_node& anchor, std::string_view name) {
  // Children are tried in document order, so the first match wins, whether it stands directly
  // under the anchor or inside a chosen branch.
  for (const pugi::xml_node& child : anchor.children()) {
    if (child.name() == name) return child;
    if (std::string_view(child.name()) != "mc:AlternateContent") continue;
    if (const pugi::xml_node found = ChosenBranch(child).child(std::string(name).c_str())) return found;
  }
  return pugi::xml_node();
}

void ReadDrawingRelativePlacement(const pugi::xml_node& anchor, Shape& shape) {
  const auto positionShare = [](const pugi::xml_node& position, const char* percent) {
    // A null position has null children in pugixml, so an absent wp:positionH or wp:positionV
    // needs no check of its own.
    const pugi::xml_node offset = position.child(percent);
    return offset ? Share(offset.text().get(), kDrawingPercentUnit) : std::nullopt;
  };
  shape.position.horizontalPercent = positionShare(AnchorChild(anchor, "wp:positionH"), "wp14:pctPosHOffset");
  shape.position.verticalPercent = positionShare(AnchorChild(anchor, "wp:positionV"), "wp14:pctPosVOffset");
  shape.relativeWidth = DrawingExtent(AnchorChild(anchor, "wp14:sizeRelH"), "wp14:pctWidth");
  shape.relativeHeight = DrawingExtent(AnchorChild(anchor, "wp14:sizeRelV"), "wp14:pctHeight");
}

void ReadVmlRelativePlacement(std::string_view style, Shape& shape) {
  const auto share = [&](std::string_view key) -> std::optional<double> {
    const std::string_view value = VmlStyleValue(style, key);
    return value.empty() ? std::nullopt : Share(value, kVmlPercentUnit);
  };
  shape.position.horizontalPercent = share("mso-left-percent");
  shape.position.verticalPercent = share("mso-top-percent");
  shape.relativeWidth = ExtentOf(share("mso-width-percent"), VmlStyleValue(style, "mso-width-relative"));
  shape.relativeHeight = ExtentOf(share("mso-height-percent"), VmlStyleValue(style, "mso-height-relative"));
}

}  // namespace standins::document
