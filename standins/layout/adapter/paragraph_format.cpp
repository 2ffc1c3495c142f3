/*
 * Builds the layout's paragraph properties from the document model. LayoutPropertiesOf resolves
 * the paragraph's formatting once, then hands parts of the result to small converters that turn
 * twips into points, names into enums and unstated values into defaults. The style of the
 * paragraph mark has to be set before the list label, because the label's style starts as a copy
 * of it. Numbering is looked up through the document's lists, while the label's text comes from
 * the caller's ListLabels.
 */
#include "standins/layout/adapter/paragraph_format.h"

#include <algorithm>
#include <functional>

#include "standins/document/model/document.h"
#include "standins/document/model/list_labels.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/style.h"
#include "standins/layout/adapter/border_line.h"
#include "standins/layout/adapter/declared_font_kind.h"
#include "standins/layout/adapter/run_styles.h"
#include "standins/layout/adapter/shape_reader.h"
#include "standins/layout/adapter/text_frame.h"
#include "standins/layout/fonts/face_name.h"
#include "standins/layout/fonts/symbol_characters.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerTwip = 1.0 / 20;
// Automatic line spacing counts in 240ths of a line, so 360 means one and a half lines.
constexpr double kLinesPerAutoUnit = 1.0 / 240;
// Automatic spacing before and after, as for web-style paragraphs.
constexpr double kAutomaticSpacing = 14;

// An absent measure counts as 0; 720 twips give 36 points.
double Points(const std::optional<int32_t>& twips) { return twips.value_or(0) * kPointsPerTwip; }

Alignment AlignmentOf(const std::optional<std::string>& value) {
  if (!value) return Alignment::Start;
  if (*value == "center") return Alignment::Center;
  if (*value == "right" || *value == "end") return Alignment::End;
  // The kashida variants are set as plain justified text, with no difference between their
  // degrees.
  if (*value == "both" || *value == "lowKashida" || *value == "mediumKashida" || *value == "highKashida") {
    return Alignment::Justify;
  }
  if (*value == "distribute" || *value == "thaiDistribute") return Alignment::Distribute;
  return Alignment::Start;
}

LineSpacing LineSpacingOf(const document::Spacing& spacing) {
  // With no line value the rule is ignored too, and the layout's default line spacing stands.
  if (!spacing.line) return {};
  const std::string rule = spacing.lineRule.value_or("auto");
  if (rule == "exact") return {LineSpacingRule::Exact, *spacing.line * kPointsPerTwip};
  if (rule == "atLeast") return {LineSpacingRule::AtLeast, *spacing.line * kPointsPerTwip};
  // Any rule other than the two above makes the value a multiple of lines: 240 gives 1, 480 gives
  // 2. Under "exact" the same 240 would be 12 points.
  return {LineSpacingRule::Multiple, *spacing.line * kLinesPerAutoUnit};
}

TabAlignment TabAlignmentOf(const std::string& value) {
  if (value == "center") return TabAlignment::Center;
  if (value == "right" || value == "end") return TabAlignment::Right;
  if (value == "decimal") return TabAlignment::Decimal;
  if (value == "bar") return TabAlignment::Bar;
  return TabAlignment::Left;
}

TabLeader LeaderOf(const std::string& value) {
  if (value == "dot") return TabLeader::Dot;
  if (value == "hyphen") return TabLeader::Hyphen;
  if (value == "underscore") return TabLeader::Underscore;
  if (value == "heavy") return TabLeader::Heavy;
  if (value == "middleDot") return TabLeader::MiddleDot;
  return TabLeader::None;
}

std::vector<TabStop> TabsOf(const std::vector<document::TabStop>& tabs) {
  std::vector<TabStop> stops;
  for (const document::TabStop& tab : tabs) {
    // A "clear" entry marks a stop as removed and has no position of its own to offer; kept, it
    // would turn into a left tab, the fallback of TabAlignmentOf.
    if (tab.alignment == "clear") continue;
    stops.push_back(
        TabStop{tab.positionTwips * kPointsPerTwip, TabAlignmentOf(tab.alignment), LeaderOf(tab.leader)});
  }
  // Puts the stops in ascending position, whatever order the model lists them in.
  std::sort(stops.begin(), stops.end(),
            [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
  return stops;
}

BorderLine BorderOf(const document::Document& document, const std::optional<document::Border>& border) {
  // The border's space is already in points, so it is not scaled from twips as the other measures
  // here are.
  return BorderLineOf(document, border, border ? static_cast<double>(border->spacePoints) : 0);
}

BoxBorders BordersOf(const document::Document& document,
                     const document::HeapOptional<document::BorderSet>& set) {
  if (!set) return {};
  return BoxBorders{BorderOf(document, set->top), BorderOf(document, set->bottom),
                    BorderOf(document, set->left), BorderOf(document, set->right),
                    BorderOf(document, set->between)};
}

LabelSuffix SuffixOf(const document::Document& document, const document::ParagraphProperties& properties) {
  // A paragraph in no list gets the same answer as one whose level states a tab.
  if (!properties.numbering || !properties.numbering->numId) return LabelSuffix::Tab;
  const document::NumberingLevel* level =
      document.Lists().Level(*properties.numbering->numId, properties.numbering->level.value_or(0));
  if (level == nullptr || level->suffix == "tab") return LabelSuffix::Tab;
  // Any suffix text other than "tab" and "space" leaves nothing between label and text.
  return level->suffix == "space" ? LabelSuffix::Space : LabelSuffix::Nothing;
}

const document::NumberingLevel* NumberingLevelOf(const document::Document& document,
                                                 const document::ParagraphProperties& properties) {
  if (!properties.numbering || !properties.numbering->numId) return nullptr;
  // A list paragraph that states no level is on level 0, the first. The result can be null even
  // with a list id, so callers test it.
  return document.Lists().Level(*properties.numbering->numId, properties.numbering->level.value_or(0));
}

// A picture bullet stands as high as the label's text, keeping the picture's proportions.
std::optional<InlineObject> PictureBulletOf(const document::Document& document,
                                            const document::ParagraphProperties& properties,
                                            const TextStyle& style) {
  const document::NumberingLevel* level = NumberingLevelOf(document, properties);
  const document::Shape* shape = level != nullptr ? document.Lists().PictureBulletOf(*level) : nullptr;
  if (shape == nullptr) return std::nullopt;
  InlineObject picture = InlineObjectOf(*shape);
  const double height = style.EffectiveSize();
  // A picture 20 wide and 10 high beside a 12 point label becomes 24 by 12. One without height has
  // no proportions to keep and becomes a square, which also avoids dividing by zero.
  picture.width = picture.height > 0 ? picture.width * height / picture.height : height;
  picture.height = height;
  return picture;
}

// The label is drawn like the paragraph mark, in the font its numbering level names, if any.
TextStyle LabelStyleOf(const document::Document& document, const document::ParagraphProperties& properties,
                       const TextStyle& mark) {
  TextStyle style = mark;
  if (!properties.numbering || !properties.numbering->numId) return style;
  const document::NumberingLevel* level =
      document.Lists().Level(*properties.numbering->numId, properties.numbering->level.value_or(0));
  if (level == nullptr) return style;
  const std::u16string name = document::FontNameOf(document, level->character);
  const FaceName face = SplitFaceName(name);
  // With no font family named by the level, the label keeps the mark's style whole, weight and
  // slant included.
  if (face.family.empty()) return style;
  style.family = face.family;
  // The kind is looked up by the full name as the level gives it, not by the family split from it.
  style.familyKind = DeclaredKindOf(document, name);
  // The face name can add bold or italic to what the mark has, but never takes them away.
  style.bold = style.bold || face.bold;
  style.italic = style.italic || face.italic;
  return style;
}

void SetIndents(ParagraphProperties& out, const document::Indentation& indentation) {
  out.startIndent = Points(indentation.left);
  out.endIndent = Points(indentation.right);
  // A hanging indent wins over a first line indent and moves the first line back: 360 twips give
  // -18 points. Even a hanging value of 0 hides a stated first line indent.
  out.firstLineIndent = indentation.hanging ? -Points(indentation.hanging) : Points(indentation.firstLine);
}

void SetSpacing(ParagraphProperties& out, const document::Spacing& spacing) {
  // Automatic spacing overrides a stated amount: 200 twips with the automatic flag on give 14
  // points, not 10. The flags set below keep the two cases apart, since a stated 280 twips also
  // comes to 14.
  out.spaceBefore = spacing.beforeAutospacing.value_or(false) ? kAutomaticSpacing : Points(spacing.before);
  out.spaceAfter = spacing.afterAutospacing.value_or(false) ? kAutomaticSpacing : Points(spacing.after);
  out.lineSpacing = LineSpacingOf(spacing);
  out.autoSpaceBefore = spacing.beforeAutospacing.value_or(false);
  out.autoSpaceAfter = spacing.afterAutospacing.value_or(false);
}

void SetDropCap(ParagraphProperties& out, const document::HeapOptional<document::Frame>& frame) {
  // A frame can exist without a drop cap; the drop cap fields then keep their defaults.
  if (!frame || frame->dropCap.empty()) return;
  out.dropCap = frame->dropCap == "margin" ? DropCap::InMargin : DropCap::InText;
  out.dropCapDistance = Points(frame->horizontalSpace);
}

int32_t ListIdOf(const document::ParagraphProperties& properties) {
  // 0 stands for no list, so a paragraph whose numId is 0 looks the same as one without numbering.
  return properties.numbering && properties.numbering->numId ? *properties.numbering->numId : 0;
}

}  // namespace

ParagraphProperties LayoutPropertiesOf(const document::Document& document,
                                       const document::Paragraph& paragraph,
                                       const document::ListLabels& labels, RunStyles& styles) {
  const document::ParagraphProperties resolved = document::ResolvedParagraphProperties(document, paragraph);
  ParagraphProperties out;
  out.alignment = AlignmentOf(resolved.justification);
  SetIndents(out, resolved.indentation);
  SetSpacing(out, resolved.spacing);
  out.listId = ListIdOf(resolved);
  out.contextualSpacing = resolved.contextualSpacing.value_or(false);
  const document::Style* style = document::ParagraphStyleOf(document, paragraph);
  // Derived from the style object's address and masked to a non-negative 31-bit number. It serves
  // to compare paragraphs read from the same document in memory; it is no stable number to store,
  // as addresses change from run to run.
  out.styleId = static_cast<int32_t>(std::hash<const void*>{}(style)&0x7FFFFFFF);
  out.keepWithNext = resolved.keepNext.value_or(false);
  out.keepLinesTogether = resolved.keepLines.value_or(false);
  // Widow control, like the grid snapping below, is on unless the formatting turns it off; the
  // other switches here default to off.
  out.widowControl = resolved.widowControl.value_or(true);
  out.pageBreakBefore = resolved.pageBreakBefore.value_or(false);
  out.rightToLeft = resolved.bidi.value_or(false);
  out.snapToGrid = resolved.snapToGrid.value_or(true);
  out.suppressLineNumbers = resolved.suppressLineNumbers.value_or(false);
  SetDropCap(out, resolved.frame);
  out.frame = TextFrameOf(resolved.frame);
  out.tabs = TabsOf(resolved.tabs);
  out.defaultTabStop = document.GetSettings().defaultTabStopTwips * kPointsPerTwip;
  out.borders = BordersOf(document, resolved.borders);
  if (resolved.shading) out.shading = LayoutColor(document, resolved.shading->fill);
  // Set ahead of the label, whose style is built on it.
  out.markStyle = styles.Of(paragraph, document::MarkPropertiesOf(paragraph));
  const std::u16string label = labels.LabelOf(paragraph);
  if (!label.empty()) {
    const TextStyle style = LabelStyleOf(document, resolved, out.markStyle);
    // The label's text is converted using the family just resolved, so the style has to be
    // complete before this line. The picture bullet takes its height from the same style.
    out.label = ListLabel{UnicodeOfSymbolText(style.family, label), style, SuffixOf(document, resolved),
                          PictureBulletOf(document, resolved, style)};
  }
  return out;
}

}  // namespace standins::layout
