// Writing the character and paragraph styles that a caller read from Word (TextStyleFlags and
// TextStyleInfo) into one element's dynamic-view style.
#include <cstdint>
#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/highlight_color.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Left padding of the span of a run of tabs, points per tab.
constexpr int32_t kTabPaddingPoints = 12;

/// The sixteen property and class names, made together on the first call.
struct TextStyleAtoms {
  pdf::Atom verticalAlign = MakeAtom("vertical-align");
  pdf::Atom textAlign = MakeAtom("text-align");
  pdf::Atom backgroundColor = MakeAtom("background-color");
  pdf::Atom textIndent = MakeAtom("text-indent");
  pdf::Atom marginLeft = MakeAtom("margin-left");
  pdf::Atom marginRight = MakeAtom("margin-right");
  pdf::Atom borderBottomStyle = MakeAtom("border-bottom-style");
  pdf::Atom borderBottomColor = MakeAtom("border-bottom-color");
  pdf::Atom borderTopStyle = MakeAtom("border-top-style");
  pdf::Atom borderTopColor = MakeAtom("border-top-color");
  pdf::Atom borderLeftStyle = MakeAtom("border-left-style");
  pdf::Atom borderLeftColor = MakeAtom("border-left-color");
  pdf::Atom borderRightStyle = MakeAtom("border-right-style");
  pdf::Atom borderRightColor = MakeAtom("border-right-color");
  // Used as a class on the element, whereas the other names here are style properties.
  pdf::Atom softEnter = MakeAtom("vlmx-softEnter");
  pdf::Atom paddingLeft = MakeAtom("padding-left");
};

// The local static is built on the first call and shared afterwards. If making a name throws, the
// object does not count as built and the next call tries again.
const TextStyleAtoms& Atoms() {
  static const TextStyleAtoms atoms;
  return atoms;
}

bool Has(TextStyleFlags flags, TextStyleFlags bit) { return (flags & bit) != 0; }

void SetText(pdf::ViewStyle style, pdf::Atom property, const char* text) {
  CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, property, text);
}

// Both flags write the same property, so with both set "super" is written last.
void WriteVerticalPosition(pdf::ViewStyle style, TextStyleFlags flags) {
  if (Has(flags, TextStyleFlag::kSubscript)) SetText(style, Atoms().verticalAlign, "sub");
  if (Has(flags, TextStyleFlag::kSuperscript)) SetText(style, Atoms().verticalAlign, "super");
}

// Underline and strikethrough share one property, so the pair needs a combined text; two separate
// writes would leave just one of them. Null means that no decoration is to be written.
const char* DecorationText(TextStyleFlags flags) {
  const bool underline = Has(flags, TextStyleFlag::kUnderline);
  const bool strike = Has(flags, TextStyleFlag::kStrikethrough);
  if (underline && strike) return "underline line-through";
  if (underline) return "underline";
  if (strike) return "line-through";
  return nullptr;
}

// The order of the tests decides when several flags are set: center and left together give
// "center". Null leaves the element's alignment untouched.
const char* AlignmentText(TextStyleFlags flags) {
  if (Has(flags, TextStyleFlag::kCenter)) return "center";
  if (Has(flags, TextStyleFlag::kRight)) return "right";
  if (Has(flags, TextStyleFlag::kJustify)) return "justify";
  if (Has(flags, TextStyleFlag::kLeft)) return "left";
  return nullptr;
}

// A null side has no border and writes nothing, so whatever the style already holds for that side
// stays. A present side is drawn solid in its own colour.
void WriteBorderSide(pdf::ViewStyle style, const BorderSideInfo* side, pdf::Atom styleAtom,
                     pdf::Atom colorAtom) {
  if (side == nullptr) return;
  SetText(style, styleAtom, "solid");
  SetText(style, colorAtom, side->color.c_str());
}

void WriteBorders(pdf::ViewStyle style, const TextStyleInfo& info) {
  const TextStyleAtoms& a = Atoms();
  WriteBorderSide(style, info.leftBorder.get(), a.borderLeftStyle, a.borderLeftColor);
  WriteBorderSide(style, info.rightBorder.get(), a.borderRightStyle, a.borderRightColor);
  WriteBorderSide(style, info.topBorder.get(), a.borderTopStyle, a.borderTopColor);
  WriteBorderSide(style, info.bottomBorder.get(), a.borderBottomStyle, a.borderBottomColor);
}

// Zero is treated as not set and leaves the property alone. Negative values are written, which a
// hanging first line needs.
void WritePercentUnlessZero(pdf::ViewStyle style, pdf::Atom property, double value) {
  if (value == 0.0) return;
  CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, property, static_cast<float>(value),
           pdf::kStylePercent);
}

void WriteIndentation(pdf::ViewStyle style, const TextStyleInfo& info) {
  WritePercentUnlessZero(style, Atoms().textIndent, info.textIndent);
  WritePercentUnlessZero(style, Atoms().marginLeft, info.leftMargin);
  WritePercentUnlessZero(style, Atoms().marginRight, info.rightMargin);
}

// The flags that need no further data are handled first, so a caller without `info` still gets
// position, decoration, alignment, line break and tab padding.
void WriteAll(pdf::Element element, pdf::ViewStyle style, TextStyleFlags flags, const TextStyleInfo* info,
              int32_t tabCount) {
  const TextStyleAtoms& atoms = Atoms();
  WriteVerticalPosition(style, flags);
  if (const char* decoration = DecorationText(flags))
    CallHost(pdf::FTDocCreationPrivate::SetStyleQueryText, style, pdf::kQueryTextDecoration, decoration);
  if (const char* alignment = AlignmentText(flags)) SetText(style, atoms.textAlign, alignment);
  if (Has(flags, TextStyleFlag::kLineBreak)) CallHost(pdf::StructWrite::AddClass, element, atoms.softEnter);
  // A run of three tabs becomes 3 * 12 = 36 points of left padding.
  if (Has(flags, TextStyleFlag::kTabRun))
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, atoms.paddingLeft,
             static_cast<float>(kTabPaddingPoints * tabCount), pdf::kStylePoints);
  // Everything below reads its values from `info`, so this check must stay ahead of those lines.
  if (info == nullptr) return;
  // Index 0 stands for no highlight and writes nothing. The temporary string lives until the end
  // of the call, which keeps its c_str() pointer valid for SetText.
  if (Has(flags, TextStyleFlag::kHighlight) && info->highlightIndex != 0)
    SetText(style, atoms.backgroundColor,
            std::string(HighlightIndexToCssColor(info->highlightIndex)).c_str());
  // Writes the same property as the highlight above, so when both are present the shading colour
  // is written last.
  if (Has(flags, TextStyleFlag::kShading)) SetText(style, atoms.backgroundColor, info->background.c_str());
  if (Has(flags, TextStyleFlag::kBorders)) WriteBorders(style, *info);
  if (Has(flags, TextStyleFlag::kIndentation)) WriteIndentation(style, *info);
}

}  // namespace

// Runs the writes as one host step and does not pass its result on. If a call fails partway, the
// properties already written stay and the caller is not told.
void CDynamicViewStyler::ApplyTextStyles(pdf::Element element, pdf::ViewStyle style, TextStyleFlags flags,
                                         const TextStyleInfo* info, int32_t tabCount) {
  TryHostStep("ApplyTextStyles", [&] { WriteAll(element, style, flags, info, tabCount); });
}

}  // namespace vlmx
