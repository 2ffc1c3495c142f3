/*
 * Answers reads of borders and shading in Word's numbers, from values that each object holds
 * itself, so nothing is written back to the document. The Outside properties of Borders go through
 * Shared, which compares one value over the four sides, while Item wraps a single side in a Border
 * of its own. Absent borders and shadings are valid throughout: they read as no line, no texture
 * and automatic colour.
 */
#include "standins/word/formats/borders.h"

#include <charconv>
#include <string>

#include "platform/word/constants.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"

namespace standins::word {
namespace {

using ::word::WdLineStyle;

/// The sides of Borders.Item: wdBorderTop, wdBorderLeft, wdBorderBottom, wdBorderRight.
constexpr int32_t kTop = -1, kLeft = -2, kBottom = -3, kRight = -4;
/// wdUndefined: what Word reports for a value that differs between the items it stands for.
constexpr int32_t kUndefined = 9999999;
/// wdTextureSolid: a solid fill, in Word's thousandths.
constexpr int32_t kSolidTexture = 1000;

// Maps the style names of the document format to Word's line styles. A name not listed here, such
// as "thick", reads as a single line, so a drawn border still reports a line.
int32_t LineStyleOf(const std::string& style) {
  if (style.empty() || style == "none" || style == "nil") return static_cast<int32_t>(WdLineStyle::None);
  if (style == "dotted") return static_cast<int32_t>(WdLineStyle::Dot);
  if (style == "dashSmallGap") return static_cast<int32_t>(WdLineStyle::DashSmallGap);
  if (style == "dashed") return static_cast<int32_t>(WdLineStyle::DashLargeGap);
  if (style == "dotDash") return static_cast<int32_t>(WdLineStyle::DashDot);
  if (style == "dotDotDash") return static_cast<int32_t>(WdLineStyle::DashDotDot);
  if (style == "double") return static_cast<int32_t>(WdLineStyle::Double);
  return static_cast<int32_t>(WdLineStyle::Single);
}

int32_t WordColor(const document::Color& color) { return static_cast<int32_t>(color.WordValue()); }

}  // namespace

const com::MemberTable& Borders::Members() {
  using M = com::Member<Borders>;
  // Item has DISPID_VALUE, which makes it the default member: Borders(-1) in a script is
  // Borders.Item(-1).
  static const com::MemberTable table(u"Borders", EitherWay({
                                                      M::Get(u"Enable", &Borders::Enable),
                                                      M::Get(u"Count", &Borders::Count),
                                                      M::Method(u"Item", com::DISPID_VALUE, &Borders::Item),
                                                      M::Get(u"OutsideLineStyle", &Borders::OutsideLineStyle),
                                                      M::Get(u"OutsideLineWidth", &Borders::OutsideLineWidth),
                                                      M::Get(u"OutsideColor", &Borders::OutsideColor),
                                                  }));
  return table;
}

int32_t Borders::Enable() {
  for (const auto* side : {&borders_.top, &borders_.left, &borders_.bottom, &borders_.right}) {
    if (*side && (*side)->Visible()) return ::word::kTrue;
  }
  return ::word::kFalse;
}

// `read` is given the optional itself and must cope with an absent side. Widths of 4, 4, 4 and 8
// give kUndefined, and 4 on all sides gives 4.
template <typename Read>
int32_t Borders::Shared(Read read) const {
  const std::optional<document::Border>* sides[] = {&borders_.top, &borders_.left, &borders_.bottom,
                                                    &borders_.right};
  const int32_t first = read(*sides[0]);
  for (const auto* side : sides) {
    if (read(*side) != first) return kUndefined;
  }
  return first;
}

int32_t Borders::OutsideLineStyle() {
  return Shared([](const std::optional<document::Border>& side) {
    // An absent side and one that draws nothing both count as 0, so a box with only a top line is
    // mixed, while a box with no lines gives 0.
    return side && side->Visible() ? LineStyleOf(side->style) : 0;
  });
}

int32_t Borders::OutsideLineWidth() {
  return Shared([](const std::optional<document::Border>& side) {
    return side && side->Visible() ? side->widthEighthPoints : 0;
  });
}

int32_t Borders::OutsideColor() {
  return Shared([](const std::optional<document::Border>& side) {
    // Unlike style and width, the colour does not depend on visibility: a side that is present but
    // draws no line still gives its stored colour.
    return side ? WordColor(side->color) : ::word::kAutomaticColor;
  });
}

com::Ptr<com::IDispatch> Borders::Item(int32_t side) {
  switch (side) {
    case kTop:
      // An absent side is passed on too; the caller then gets a Border that reports itself as not
      // visible.
      return com::Make<Border>(borders_.top);
    case kLeft:
      return com::Make<Border>(borders_.left);
    case kBottom:
      return com::Make<Border>(borders_.bottom);
    case kRight:
      return com::Make<Border>(borders_.right);
    default:
      break;
  }
  // Reached for a side outside -4 to -1, such as 0 or 1. The call must not return, since no value
  // follows it.
  NoSuchMember("no such border");
}

const com::MemberTable& Border::Members() {
  using M = com::Member<Border>;
  static const com::MemberTable table(u"Border",
                                      EitherWay({
                                          M::Get(u"Visible", &Border::Visible),
                                          M::Get(u"LineStyle", com::DISPID_VALUE, &Border::LineStyle),
                                          M::Get(u"LineWidth", &Border::LineWidth),
                                          M::Get(u"Color", &Border::Color),
                                      }));
  return table;
}

// LineStyle and LineWidth ask this first, which is what lets them read `border_` without a test of
// their own.
bool Border::Visible() { return border_ && border_->Visible(); }

int32_t Border::LineStyle() { return Visible() ? LineStyleOf(border_->style) : 0; }

int32_t Border::LineWidth() { return Visible() ? border_->widthEighthPoints : 0; }

int32_t Border::Color() { return border_ ? WordColor(border_->color) : ::word::kAutomaticColor; }

const com::MemberTable& Shading::Members() {
  using M = com::Member<Shading>;
  static const com::MemberTable table(u"Shading",
                                      EitherWay({
                                          M::Get(u"BackgroundPatternColor", &Shading::BackgroundPatternColor),
                                          M::Get(u"ForegroundPatternColor", &Shading::ForegroundPatternColor),
                                          M::Get(u"Texture", &Shading::Texture),
                                      }));
  return table;
}

// The background is the shading's fill, and the foreground is its colour, in which the pattern is
// drawn.
int32_t Shading::BackgroundPatternColor() {
  return shading_ ? WordColor(shading_->fill) : ::word::kAutomaticColor;
}

int32_t Shading::ForegroundPatternColor() {
  return shading_ ? WordColor(shading_->color) : ::word::kAutomaticColor;
}

int32_t Shading::Texture() {
  // These patterns draw no texture, yet a "clear" shading can still have a fill, which
  // BackgroundPatternColor reports.
  if (!shading_ || shading_->pattern.empty() || shading_->pattern == "clear" || shading_->pattern == "nil")
    return 0;
  if (shading_->pattern == "solid") return kSolidTexture;
  int32_t percent = 0;
  const std::string& pattern = shading_->pattern;
  // A search that may match only at position 0 is a prefix test; a pattern with any other name
  // gives 0.
  if (pattern.rfind("pct", 0) != 0) return 0;
  // Reads the digits after "pct": "pct25" gives 25, returned as 250 thousandths. Without digits
  // the percentage stays 0.
  std::from_chars(pattern.data() + 3, pattern.data() + pattern.size(), percent);
  return percent * 10;
}

}  // namespace standins::word
