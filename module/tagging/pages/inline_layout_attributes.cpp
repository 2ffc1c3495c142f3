/*
 * Builds one Layout attribute object per element and attaches it. The type picks the entries: an
 * underline gets a decoration type and a color unpacked from the number, superscript and subscript
 * get a baseline shift, and other types get none. The values are created in the listener's
 * low-level document and the attribute object in its PDF document, so both must be set beforehand.
 */
#include "module/tagging/pages/inline_layout_attributes.h"

#include <array>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/callback_handler.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

// Names, numbers and arrays are direct values held inside the attribute; only the attribute object
// itself is indirect.
constexpr bool kDirect = false;
constexpr bool kIndirectAttribute = true;
constexpr float kColorScale = 255.0f;

pdf::Object NewNumber(const CCallbackHandler& listener, float value) {
  return CallHost(pdf::PdfObj::NewFixed, listener.m_pdfObjDocument, kDirect,
                  CallHost(pdf::PendSupport::FloatToFixed, value));
}

std::array<float, 3> DecorationColor(int32_t number) {
  const auto packed = static_cast<uint32_t>(number);
  return {static_cast<float>(packed >> 16) / kColorScale,
          static_cast<float>((packed >> 8) & 0xFF) / kColorScale,
          static_cast<float>(packed & 0xFF) / kColorScale};
}

void PutUnderline(const CCallbackHandler& listener, pdf::Object attribute, int32_t number) {
  const pdf::ObjDocument document = listener.m_pdfObjDocument;
  CallHost(pdf::PdfObj::DictPut, attribute, MakeAtom("TextDecorationType"),
           CallHost(pdf::PdfObj::NewName, document, kDirect, GetUnderlineAtom()));
  const std::array<float, 3> color = DecorationColor(number);
  const pdf::Object array =
      CallHost(pdf::PdfObj::NewArray, document, kDirect, static_cast<int32_t>(color.size()));
  for (int32_t i = 0; i < static_cast<int32_t>(color.size()); ++i)
    CallHost(pdf::PdfObj::ArrayInsert, array, i, NewNumber(listener, color[static_cast<size_t>(i)]));
  CallHost(pdf::PdfObj::DictPut, attribute, MakeAtom("TextDecorationColor"), array);
}

void PutBaselineShift(const CCallbackHandler& listener, pdf::Object attribute, float shift) {
  CallHost(pdf::PdfObj::DictPut, attribute, GetBaselineShiftAtom(), NewNumber(listener, shift));
}

}  // namespace

void SetInlineLayoutAttributes(CCallbackHandler& listener, pdf::Element element, pdf::Atom type,
                               int32_t number) {
  if (element.IsNone()) return;
  pdf::Object attribute;
  CallHost(pdf::StructWrite::CreateAttributeObject, listener.m_pdfDocument, GetLayoutAtom(),
           kIndirectAttribute, &attribute);
  if (type == GetUnderlineAtom())
    PutUnderline(listener, attribute, number);
  else if (type == GetSuperscriptAtom())
    PutBaselineShift(listener, attribute, kInlineBaselineShift);
  else if (type == GetSubscriptAtom())
    PutBaselineShift(listener, attribute, -kInlineBaselineShift);
  // Reached for every type, so an element that matched no branch still receives the attribute
  // object.
  CallHost(pdf::StructWrite::AddAttributeObject, element, attribute);
}

}  // namespace vlmx
