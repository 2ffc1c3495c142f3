/*
 * Turns a paragraph's formatting into entries of a PDF attribute dictionary, and a fixed-point
 * rectangle into a "BBox" array. PutParagraphLayout has the keys that depend on the reading order
 * written first, then the spacing and the first-line indent. Unset values leave no key, so a
 * default record yields only "WritingMode". Paragraph lengths go through PointsToFixed, and
 * nothing is kept between calls.
 */
#include "module/tagging/rework/layout_record.h"

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

constexpr float kFixedOne = 65536.0f;
constexpr bool kDirect = false;
constexpr int32_t kBoxNumbers = 4;

void PutName(pdf::ObjDocument objects, pdf::Object attributes, const char* key, const char* name) {
  CallHost(pdf::PdfObj::DictPutByKey, attributes, key,
           CallHost(pdf::PdfObj::NewName, objects, kDirect, MakeAtom(name)));
}

void PutLength(pdf::ObjDocument objects, pdf::Object attributes, const char* key, float points) {
  CallHost(pdf::PdfObj::DictPutByKey, attributes, key,
           CallHost(pdf::PdfObj::NewFixed, objects, kDirect, PointsToFixed(points)));
}

/// A length counts as set when it compares unequal to 0, so a NaN counts too.
bool IsSet(float points) { return points != 0.0f; }

// Right-to-left order wins over orientation, so a vertical right-to-left paragraph still gets
// "RlTb".
const char* WritingMode(const LayoutRecord& layout) {
  if (layout.readingOrder == kRightToLeft) return "RlTb";
  return layout.orientation == kVerticalText ? "TbRl" : "LrTb";
}

// Null covers start alignment and any unlisted value; the caller then writes no key. Which side is
// the end follows the reading order: kAlignLeft gives "End" right to left but null left to right.
const char* TextAlign(const LayoutRecord& layout) {
  if (layout.alignment == kAlignCenter) return "Center";
  if (layout.alignment == kAlignJustify) return "Justify";
  const int32_t endAlignment = layout.readingOrder == kLeftToRight ? kAlignRight : kAlignLeft;
  return layout.alignment == endAlignment ? "End" : nullptr;
}

/// The keys that depend on the reading order: with one Word does not name, none of them.
void PutDirectionalKeys(pdf::ObjDocument objects, pdf::Object attributes, const LayoutRecord& layout) {
  if (layout.readingOrder != kLeftToRight && layout.readingOrder != kRightToLeft) return;
  PutName(objects, attributes, "WritingMode", WritingMode(layout));
  const bool leftToRight = layout.readingOrder == kLeftToRight;
  // Start and end swap sides with the reading order: right to left, a leftIndent of 36 becomes an
  // "EndIndent" of 36.
  const float start = leftToRight ? layout.leftIndent : layout.rightIndent;
  const float end = leftToRight ? layout.rightIndent : layout.leftIndent;
  if (IsSet(start)) PutLength(objects, attributes, "StartIndent", start);
  if (IsSet(end)) PutLength(objects, attributes, "EndIndent", end);
  if (const char* align = TextAlign(layout)) PutName(objects, attributes, "TextAlign", align);
}

}  // namespace

pdf::Fixed PointsToFixed(float points) {
  const float scaled = points * kFixedOne;
  // 1.5 points scale to 98304, and 98304.5 truncates back to 98304; -1 point gives -65535, since
  // -65535.5 truncates toward zero.
  return static_cast<pdf::Fixed>(static_cast<double>(scaled) + 0.5);
}

void PutParagraphLayout(pdf::ObjDocument objects, pdf::Object attributes, const LayoutRecord& layout) {
  PutDirectionalKeys(objects, attributes, layout);
  if (IsSet(layout.spaceBefore)) PutLength(objects, attributes, "SpaceBefore", layout.spaceBefore);
  if (IsSet(layout.spaceAfter)) PutLength(objects, attributes, "SpaceAfter", layout.spaceAfter);
  if (IsSet(layout.firstLineIndent)) PutLength(objects, attributes, "TextIndent", layout.firstLineIndent);
}

void PutBBox(pdf::ObjDocument objects, pdf::Object dictionary, const pdf::FixedRect& box) {
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, objects, kDirect, kBoxNumbers);
  // The box is already 16.16, so its values skip PointsToFixed.
  const pdf::Fixed values[kBoxNumbers] = {box.left, box.bottom, box.right, box.top};
  for (int32_t i = 0; i < kBoxNumbers; ++i)
    CallHost(pdf::PdfObj::ArrayPut, array, i, CallHost(pdf::PdfObj::NewFixed, objects, kDirect, values[i]));
  CallHost(pdf::PdfObj::DictPutByKey, dictionary, "BBox", array);
}

}  // namespace vlmx
