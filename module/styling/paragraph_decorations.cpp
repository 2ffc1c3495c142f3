/*
 * Turns a Word paragraph's shading, highlight and borders into style data for its element in the
 * dynamic view. The three steps share an ElementStylingState: each reads Word's values through
 * `state.range` or the paragraph and raises `state.accounted` by the decorations it explains. The
 * border step asks HasUnexplainedDecorations before it reads any border values, so it depends on
 * what was counted before it. Results go to different places: `state.info` with its flags, the
 * styler's run records, the bordered groups, or straight into the element's CSS style.
 */
#include "module/styling/paragraph_decorations.h"

#include <cstdio>

#include "module/include/errors/swallow.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/bordered_group_sink.h"
#include "module/styling/css_border.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/element_styling_state.h"
#include "module/styling/host_css_style.h"
#include "module/styling/struct_kid_index.h"
#include "module/styling/word_values.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/word/tables.h"

namespace vlmx {

namespace {

/// Word's shading textures count thousandths.
constexpr double kTextureScale = 1000.0;
/// Word's line widths count eighths of a point.
constexpr double kEighthPoint = 0.125;
/// Decorations a box border explains: its four sides, or two more lines when it goes on.
constexpr int32_t kNewGroupDecorations = 4;
constexpr int32_t kContinuedGroupDecorations = 2;

/// A side of Borders.Item, the CSS side it becomes and the TextStyleInfo slot it fills.
struct BorderSide {
  int32_t wordSide;
  const char* cssSide;
  std::shared_ptr<BorderSideInfo> TextStyleInfo::*slot;
};

/// The order in which the sides are looked at.
constexpr BorderSide kSides[] = {
    {-2, "border-left", &TextStyleInfo::leftBorder},
    {-4, "border-right", &TextStyleInfo::rightBorder},
    {-3, "border-bottom", &TextStyleInfo::bottomBorder},
    {-1, "border-top", &TextStyleInfo::topBorder},
};

// The defaults stand for no shading, so a value left unread does not make HasShading true.
struct ShadingRead {
  int32_t texture = 0;
  int32_t background = kWordAutomaticColor;
  word::Shading shading;
};

bool HasShading(const ShadingRead& read) {
  if (IsWordValue(read.texture) && read.texture > 0) return true;
  // A mixed background is no colour of its own.
  return read.background != kWordAutomaticColor && read.background != -1 && IsWordValue(read.background);
}

// `rgb` is the starting colour handed to WordColorToRgb, which lets a caller pass in the colour to
// fall back on.
RgbComponents Decode(CDynamicViewStyler& styler, int32_t color, RgbComponents rgb) {
  WordColorToRgb(color, *styler.theme, rgb);
  return rgb;
}

std::string ShadingText(CDynamicViewStyler& styler, const ShadingRead& read) {
  // A texture takes precedence over the background: its foreground colour is used with the texture
  // as alpha, so 250 gives 0.25 and the text ends in ",0.250000)". A plain background is written
  // opaque.
  if (read.texture > 0 && IsWordValue(read.texture))
    return ShadingBackgroundText(Decode(styler, read.shading.ForegroundPatternColor(), {}),
                                 read.texture / kTextureScale);
  return ShadingBackgroundText(Decode(styler, read.background, {}), 1.0);
}

void AddBoxBorder(CDynamicViewStyler& styler, ElementStylingState& state, const word::Borders& borders,
                  BorderedGroupSink& groups) {
  const pdf::Element parent = ParentOf(state.element);
  const int32_t index = FindStructKidIndex(parent, state.element);
  const int32_t lastEnd = groups.LastGroupEnd();
  // Only neighbouring kids of a section share a box: if the last group ended at kid 4, kid 5
  // extends it and kid 6 starts a new one. The -1 test matters for kid 0, where `index - 1` is -1
  // as well and would match "no group yet".
  if (!parent.IsNone() && TypeOf(parent) == GetSectAtom() && lastEnd != -1 && lastEnd == index - 1) {
    groups.ExtendLastGroup(index, state.element);
    state.accounted += kContinuedGroupDecorations;
    return;
  }
  const int32_t width = borders.OutsideLineWidth();
  const int32_t color = borders.OutsideColor();
  // Read for a new group only, since an extended one is passed just the index and element. A width
  // that is no single Word value becomes an empty text, and such a colour the default
  // RgbComponents.
  const std::string widthText = IsWordValue(width) ? BorderWidthText(width) : std::string();
  const std::string colorText =
      BorderColorText(IsWordValue(color) ? Decode(styler, color, {}) : RgbComponents{});
  groups.AddGroup(colorText, widthText, index, state.element);
  state.accounted += kNewGroupDecorations;
}

void AddBorderSides(CDynamicViewStyler& styler, ElementStylingState& state, const word::Borders& borders,
                    pdf::ViewStyle style) {
  // Carries the colour from side to side: a side whose own colour is no usable value starts from
  // the one before it in kSides order, or from the default if there was none.
  RgbComponents last;
  for (const BorderSide& side : kSides) {
    // Asked again before each side, because every side found raises `accounted`; once nothing is
    // left to explain, the remaining sides are not read from Word.
    if (!state.HasUnexplainedDecorations()) return;
    const word::Border border = borders.Item(side.wordSide);
    const int32_t lineStyle = static_cast<int32_t>(border.LineStyle());
    if (lineStyle == 0 || !IsWordValue(lineStyle)) continue;
    const int32_t color = border.Color();
    if (IsWordValue(color)) last = Decode(styler, color, last);
    state.info.*side.slot =
        std::make_shared<BorderSideInfo>(BorderSideInfo{lineStyle, BorderColorText(last)});
    state.flags |= TextStyleFlag::kBorders;
    const int32_t width = border.LineWidth();
    // Line style and colour go into the side's slot, but the width is written to the CSS style at
    // once. A side without a usable width or style is still recorded and counted.
    if (!style.IsNone() && IsWordValue(width)) {
      HostCssStyle css(style);
      WriteInStyleFrame([&] { SetCssBorderWidth(css, side.cssSide, BorderWidthText(width)); });
    }
    state.accounted += 1;
  }
}

}  // namespace

std::string ShadingBackgroundText(const RgbComponents& rgb, double alpha) {
  char text[96];
  std::snprintf(text, sizeof text, "rgba(%u, %u, %u,%f)", rgb.red, rgb.green, rgb.blue, alpha);
  return text;
}

std::string BorderColorText(const RgbComponents& rgb) {
  char text[64];
  std::snprintf(text, sizeof text, "rgb(%u, %u, %u)", rgb.red, rgb.green, rgb.blue);
  return text;
}

std::string BorderWidthText(int32_t eighths) {
  char text[64];
  // Eighths have exact binary fractions, so 6 gives exactly "0.750000pt".
  std::snprintf(text, sizeof text, "%fpt", static_cast<double>(static_cast<float>(eighths * kEighthPoint)));
  return text;
}

void StyleParagraphShading(CDynamicViewStyler& styler, ElementStylingState& state) {
  ShadingRead read;
  // All three values are read before anything is stored, so a Word error here leaves the state
  // unchanged.
  const bool readable = Swallow(ErrorKinds::Any, "StyleElement shading", [&] {
    read.shading = state.range.Shading();
    read.texture = read.shading.Texture();
    read.background = read.shading.BackgroundPatternColor();
  });
  if (!readable || !HasShading(read)) return;
  const std::string text = ShadingText(styler, read);
  // A list body gets no background of its own; for lists the colour is handed to
  // ApplyListItemBackground instead. The lines are counted in either case.
  if (state.type != GetLBodyAtom()) {
    state.info.background = text;
    state.flags |= TextStyleFlag::kShading;
  }
  if (state.isList) styler.ApplyListItemBackground(state.element, text);
  state.accounted += state.LineCount();
}

void StyleParagraphHighlight(CDynamicViewStyler& styler, ElementStylingState& state,
                             const word::Paragraph& paragraph, const ParagraphMaps& maps) {
  const int32_t highlight = static_cast<int32_t>(state.range.HighlightColorIndex());
  // A mixed value means the highlight differs within the paragraph, so the runs are collected one
  // by one, and the collector raises `accounted` itself through the pointer.
  if (highlight == kWordMixed) {
    styler.CollectFormattedRuns(paragraph, TextStyleFlag::kHighlight, state.labelOffset, &state.accounted,
                                maps);
    return;
  }
  if (highlight == 0) return;
  state.accounted += state.LineCount();
  // Offsets are relative to the paragraph: a range from 120 to 150 is recorded as 0 to 30.
  TextRunRecord record{0, state.range.End() - state.range.Start(), TextStyleFlag::kHighlight, {}};
  record.info.highlightIndex = highlight;
  styler.runRecords.push_back(std::move(record));
}

void StyleParagraphBorders(CDynamicViewStyler& styler, ElementStylingState& state,
                           const word::Paragraph& paragraph, BorderedGroupSink* groups) {
  Swallow(ErrorKinds::Any, "StyleElement borders", [&] {
    const pdf::ViewStyle style = GetDynamicViewStyle(state.element, styler.dynamicView);
    const word::Borders borders = paragraph.Borders();
    if (!state.HasUnexplainedDecorations()) return;
    const int32_t outside = borders.OutsideLineStyle();
    // An outside line style that is one usable value means the sides agree, and the paragraph is
    // treated as a box. With mixed sides, or no sink to take groups, the sides are looked at
    // singly.
    if (outside != 0 && IsWordValue(outside) && groups != nullptr)
      return AddBoxBorder(styler, state, borders, *groups);
    AddBorderSides(styler, state, borders, style);
  });
}

}  // namespace vlmx
