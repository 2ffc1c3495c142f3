/*
 * Names the structure elements of inline and floating shapes and carries Word's alternative text
 * over to the PDF structure tree. The text is taken from the shape, or from the items of a canvas
 * that has none, then cleared of a leading marker and encoded as bytes. An empty result writes
 * nothing.
 */
#include "module/structmodel/shapes.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/media/c3d_data.h"
#include "module/media/rich_media_data.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/constants.h"
#include "platform/word/shapes.h"

namespace vlmx {

namespace {

// Returns the first non-empty text among the canvas items, or an empty one if the collection
// cannot be read.
std::u16string CanvasItemAltText(const word::Shape& canvas) {
  std::u16string text;
  Swallow(ErrorKinds::Com, "SetShapeAltText", [&] {
    const com::Dispatch items = canvas.Get<com::Dispatch>(u"CanvasItems");
    const int32_t count = items.Get<int32_t>(u"Count");
    for (int32_t i = 1; i <= count && text.empty(); ++i) {
      // The inner guard lets a failing item be skipped, so the loop goes on with the next one.
      Swallow(ErrorKinds::Com, "SetShapeAltText", [&] {
        const word::Shape item(items.Call<com::Dispatch>(u"Item", int32_t{i}).Object());
        if (!item) throw com::Error(com::E_POINTER, "canvas item is no shape");
        text = item.AlternativeText();
      });
    }
  });
  return text;
}

/// The alternate-text bytes: FE FF, the text in UTF-16BE and a two-byte zero.
std::string AltTextBytes(std::u16string_view text) {
  // "A" becomes FE FF 00 41 00 00. The length passed on with these bytes is 6, so it includes the
  // closing zeros.
  std::string bytes = "\xFE\xFF";
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit >> 8));
    bytes.push_back(static_cast<char>(unit & 0xFF));
  }
  bytes.append(2, '\0');
  return bytes;
}

}  // namespace

CShape::CShape() { m_parent = nullptr; }
CShape::~CShape() = default;

// Needs m_element to be set already, since the type is written to it. For PDF/A the type key is
// written as well.
void CShape::NameElement(const char* type) {
  CallHost(pdf::StructWrite::SetType, m_element, MakeAtom(type));
  if (CurrentRequestIsPdfA()) WriteStructElemTypeKey(m_element, CurrentObjDocument());
}

CInlineShape::CInlineShape() { NameElement("InlineShape"); }

CNonInlineShape::CNonInlineShape() { NameElement("Shape"); }

std::u16string ShapeAltText(const word::Shape& shape) {
  std::u16string text = shape.AlternativeText();
  if (text.empty() && shape.Type() == word::MsoShapeType::Canvas) text = CanvasItemAltText(shape);
  // The marker is removed last, so it also goes from a canvas item's text. A canvas whose own text
  // is just the marker ends up empty without its items being asked.
  if (std::u16string_view(text).starts_with(kShapeAltTextMarker)) text.erase(0, kShapeAltTextMarker.size());
  return text;
}

void SetShapeAltText(CStructElem& object, const word::Shape& shape) {
  const std::u16string text = ShapeAltText(shape);
  if (text.empty()) return;
  const std::string bytes = AltTextBytes(text);
  CallHost(pdf::StructWrite::SetAltText, object.m_element, bytes.data(), static_cast<int32_t>(bytes.size()));
}

}  // namespace vlmx
