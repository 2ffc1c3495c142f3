// Text boxes in the dynamic view: the box of the Word text box a text-box element comes from,
// and the display of inline shapes and text boxes.
#include <cstdio>
#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_style_copy.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/css_declaration.h"
#include "module/styling/css_text.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/host_css_style.h"
#include "module/styling/word_color.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Office dash styles that are dotted, and those that are dashed.
constexpr int32_t kSquareDot = 2, kRoundDot = 3, kSystemDot = 11;
// The first two are the ends of a range: each value from 4 to 10 counts as dashed. 12 lies outside
// that range and is tested separately, because 11 between them is dotted.
constexpr int32_t kDash = 4, kLongDashDotDot = 10, kSystemDashDot = 12;

// A value outside both groups, such as 1 or a negative number, gives "solid".
const char* BorderStyleOfDash(int32_t dash) {
  if (dash == kSquareDot || dash == kRoundDot || dash == kSystemDot) return "dotted";
  if ((dash >= kDash && dash <= kLongDashDotDot) || dash == kSystemDashDot) return "dashed";
  return "solid";
}

std::string CompactRgb(const RgbComponents& rgb) {
  return "rgb(" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," + std::to_string(rgb.blue) +
         ")";
}

// Writes six decimals, so 0.75 becomes "0.750000pt".
std::string PointText(double points) {
  char text[64];
  std::snprintf(text, sizeof text, "%fpt", points);
  return text;
}

void SetPoints(pdf::ViewStyle style, const char* property, float points) {
  CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, MakeAtom(property), points, pdf::kStylePoints);
}

}  // namespace

// A missing map or a key without a record counts as success and leaves the element untouched.
// E_FAIL is returned only when the host step itself fails.
com::HRESULT CDynamicViewStyler::StyleTextBox(pdf::Element element, std::string key) {
  if (textBoxStyles == nullptr) return com::S_OK;
  const auto found = textBoxStyles->find(key);
  if (found == textBoxStyles->end()) return com::S_OK;
  const TextBoxStyleRecord& box = found->second;
  const bool done = TryHostStep("StyleTextBox", [&] {
    // Recorded before any styling, so the element stays in the exclusion list even if it has no
    // style or a later call fails.
    if (textBoxExclusions != nullptr) textBoxExclusions->push_back(element);
    CallHost(pdf::StructWrite::AddClass, element, MakeAtom("TBNotRasterized"));
    const pdf::ViewStyle style = GetDynamicViewStyle(element, dynamicView);
    // Leaves the step without an error; the class added above remains on the element.
    if (style.IsNone()) return;
    float width = box.widthPercent;
    // Scales the percentage by the section's column count: 40 percent in a section of two columns
    // becomes 80. A section number of -1 means that no section is known, and the width is used as
    // it stands.
    if (box.sectionNumber != -1) width *= static_cast<float>(GetSectionColumnCount(box.sectionNumber));
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, MakeAtom("width"), width, pdf::kStylePercent);
    HostCssStyle css(style);
    RgbComponents line;
    // The result is not checked here, unlike for the fill below, so a border colour is written in
    // either case.
    WordColorToRgb(box.borderColor, *theme, line);
    WriteInStyleFrame([&] {
      ApplyCssProperty(css, "border-color", CompactRgb(line));
      ApplyCssProperty(css, "border-width", PointText(box.borderWeight));
      ApplyCssProperty(css, "border-style", BorderStyleOfDash(box.borderDashStyle));
    });
    // An automatic fill (no colour of its own) writes no background.
    RgbComponents fill;
    if (WordColorToRgb(box.fillColor, *theme, fill))
      CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, MakeAtom("background-color"),
               CompactRgb(fill).c_str());
    SetPoints(style, "padding-left", box.marginLeft);
    SetPoints(style, "padding-top", box.marginTop);
    SetPoints(style, "padding-right", box.marginRight);
    SetPoints(style, "padding-bottom", box.marginBottom);
    CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, MakeAtom("word-wrap"), "break-word");
  });
  return done ? com::S_OK : com::E_FAIL;
}

// An empty key or one without a shape record leaves the element as it is.
void CDynamicViewStyler::SetTextBoxDisplay(const InlineShapeMap& shapes, const std::string& key,
                                           pdf::Element element) {
  if (key.empty()) return;
  const auto found = shapes.find(key);
  if (found == shapes.end()) return;
  const WordShapeRecord& shape = found->second;
  int32_t display = 0, textAlign = 0;
  // Both names are made in one guarded step before anything is written, so an error here leaves
  // the element's style unchanged.
  if (!TryHostStep("SetTextBoxDisplay", [&] {
        display = static_cast<int32_t>(MakeAtom("display"));
        textAlign = static_cast<int32_t>(MakeAtom("text-align"));
      }))
    return;
  // A negative range start marks a shape with no place in the text: it is shown as a block and
  // gets no alignment. Other shapes stay in the line and take over the alignment of their
  // paragraph.
  if (shape.rangeStart < 0) {
    SetDynamicViewStyleText(nullptr, element, display, "block", dynamicView);
    return;
  }
  SetDynamicViewStyleText(nullptr, element, display, "inline-block", dynamicView);
  SetDynamicViewStyleText(nullptr, element, textAlign, std::string(TextAlignName(shape.paragraphAlignment)),
                          dynamicView);
}

}  // namespace vlmx
