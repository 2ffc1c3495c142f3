// Resolved paragraph formatting, as the layout receives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standins/layout/lines/inline_item.h"
#include "standins/layout/lines/tab_stop.h"
#include "standins/layout/paragraphs/paragraph_frame.h"
#include "standins/layout/shaping/text_style.h"

namespace standins::layout {

/// How lines sit between the paragraph's indents; start and end follow the paragraph's direction.
enum class Alignment : uint8_t { Start, Center, End, Justify, Distribute };

/// How the height of each line is found.
enum class LineSpacingRule : uint8_t { Multiple, Exact, AtLeast };

/// The line spacing: a factor of single spacing, or points.
struct LineSpacing {
  LineSpacingRule rule = LineSpacingRule::Multiple;
  double value = 1.0;

  bool operator==(const LineSpacing&) const = default;
};

/// How a border line is drawn across its width and along its length: the file's border styles
/// that draw differently. BandsOf (border_profile.h) gives the lines each is made of.
enum class BorderPattern : uint8_t {
  Solid,
  Double,  ///< Two lines with a gap as wide as each between them.
  Triple,  ///< Three lines with two such gaps.
  ThinThickSmallGap,
  ThickThinSmallGap,
  ThinThickThinSmallGap,
  ThinThickMediumGap,
  ThickThinMediumGap,
  ThinThickThinMediumGap,
  ThinThickLargeGap,
  ThickThinLargeGap,
  ThinThickThinLargeGap,
  Emboss,   ///< A ridge: a lit half outside a shaded half.
  Engrave,  ///< A groove: a shaded half outside a lit half.
  Inset,    ///< The box looks sunk: its top and start sides shaded, the others lit.
  Outset,   ///< The box looks raised: its top and start sides lit, the others shaded.
  Dashed,
  Dotted,
  DotDash,
  DotDotDash,
  DashDotStroked,  ///< Slanted strokes along the line.
  Wave,
  DoubleWave,
};

/// One border line.
struct BorderLine {
  double width = 0;  ///< Points across the whole line, gaps of a compound one included; 0 for none.
  double space = 0;  ///< Points between the line and the text.
  Color color = kAutomaticColor;
  BorderPattern pattern = BorderPattern::Solid;
  bool shadow = false;  ///< A bottom or end side casts a shadow of its own width beyond the box.

  bool operator==(const BorderLine&) const = default;
  /// Whether the border is drawn.
  bool Present() const { return width > 0; }
};

/// The four borders of a box; start and end follow the direction. A paragraph's borders also
/// have the line drawn between paragraphs of one border group.
struct BoxBorders {
  BorderLine top;
  BorderLine bottom;
  BorderLine start;
  BorderLine end;
  BorderLine between;

  bool operator==(const BoxBorders&) const = default;
  /// Whether any border is drawn.
  bool Any() const { return top.Present() || bottom.Present() || start.Present() || end.Present(); }
};

/// A dropped initial: the paragraph holds the letter in a frame beside the start of the next one,
/// inside its column or in the margin before it.
enum class DropCap : uint8_t { None, InText, InMargin };

/// What follows a list label before the text.
enum class LabelSuffix : uint8_t { Tab, Space, Nothing };

/// The label of a list paragraph; it is shown but is not in the text.
struct ListLabel {
  std::u16string text;
  TextStyle style;
  LabelSuffix suffix = LabelSuffix::Tab;
  /// A picture bullet, shown in place of the text; the text stays what the level writes.
  std::optional<InlineObject> picture;

  bool operator==(const ListLabel&) const = default;
};

/// Paragraph properties after styles, numbering and direct formatting are resolved.
struct ParagraphProperties {
  Alignment alignment = Alignment::Start;
  double startIndent = 0;      ///< Points from the column's start edge.
  double endIndent = 0;        ///< Points from the column's end edge.
  double firstLineIndent = 0;  ///< Added to the start indent on the first line; negative hangs.
  double spaceBefore = 0;
  double spaceAfter = 0;
  LineSpacing lineSpacing;
  /// Points between the lines of the document grid the paragraph keeps to; 0 for no grid.
  double gridPitch = 0;
  bool snapToGrid = true;          ///< False where the paragraph leaves the grid of its section.
  bool contextualSpacing = false;  ///< No space between paragraphs of the same style.
  /// Space before or after given as "auto", as HTML spaces its paragraphs: it collapses into its
  /// neighbour's and vanishes between items of one list.
  bool autoSpaceBefore = false;
  bool autoSpaceAfter = false;
  /// The numbering instance the paragraph belongs to; 0 for none.
  int32_t listId = 0;
  int32_t styleId = 0;  ///< Identity of the paragraph style, for contextual spacing.
  bool keepWithNext = false;
  bool keepLinesTogether = false;
  bool widowControl = true;
  bool pageBreakBefore = false;
  bool rightToLeft = false;
  bool suppressLineNumbers = false;  ///< The paragraph's lines are left out of line numbering.
  DropCap dropCap = DropCap::None;
  double dropCapDistance = 0;           ///< Points between the letter's frame and the text beside it.
  std::optional<ParagraphFrame> frame;  ///< A text frame that takes the paragraph out of the flow.
  std::vector<TabStop> tabs;            ///< Sorted by position; cleared stops are left out.
  double defaultTabStop = 36;
  BoxBorders borders;
  /// The paragraph shares its borders with the one before (its top border is not drawn) or with
  /// the one after (its bottom border gives way to the between border).
  bool bordersJoinPrevious = false;
  bool bordersJoinNext = false;
  Color shading = kAutomaticColor;  ///< Fill behind the paragraph; automatic for none.
  std::optional<ListLabel> label;
  TextStyle markStyle;  ///< The paragraph mark's formatting, which sizes an empty line.

  bool operator==(const ParagraphProperties&) const = default;
};

}  // namespace standins::layout
