// Reading the font size, weight and alignment of an element for the heading detection.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <string>

#include "module/detectors/heading_detector.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/engine/listener.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

/// The leading decimal number of a size text; 0 without one or out of range.
double ParseSizeText(const char* text) {
  char* end = nullptr;
  // strtod sets errno only on failure, so an ERANGE left by an earlier call would turn a good size
  // into 0 without this reset. Text after the number is ignored: "12pt" reads as 12.
  errno = 0;
  const double value = std::strtod(text, &end);
  if (end == text || errno == ERANGE) return 0.0;
  return value;
}

// Tests one UTF-16 unit at a time under the current C locale. Empty text and text of digits only
// give false, which CorrectByEngine treats like all capitals.
bool HasLowercaseText(const std::u16string& text) {
  for (const char16_t c : text)
    if (std::iswlower(static_cast<wint_t>(c))) return true;
  return false;
}

// A missing name and names such as "left" or "justify" both give Other, so a result of 0 from
// ReadAlignFlag means that the style holds no alignment name.
uint32_t AlignFlagOf(const char* name) {
  if (name == nullptr) return heading_align::Other;
  if (std::strcmp(name, "right") == 0) return heading_align::Right;
  if (std::strcmp(name, "center") == 0) return heading_align::Center;
  return heading_align::Other;
}

/// The flag of the style's "text-align", 0 when it has none.
uint32_t ReadAlignFlag(pdf::ViewStyle style) {
  static const pdf::Atom textAlign = MakeAtom("text-align");
  const pdf::Object value = CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, textAlign);
  if (value.IsNone() || CallHost(pdf::PdfObj::Type, value) != pdf::ObjectType::Name) return 0;
  return AlignFlagOf(AtomText(CallHost(pdf::PdfObj::NameAtom, value)));
}

// The pointer leads into the map itself, so it must not outlive the entry. Null means that there
// is no map or that the engine reported nothing for this element.
const ListenerKeyedFloat* EngineFontOf(const EngineFontMap* fonts, pdf::Element element) {
  if (fonts == nullptr) return nullptr;
  const uint64_t key = engine::ListenerKeyOf(element);
  const auto found = fonts->find({engine::KeyFirst(key), engine::KeySecond(key)});
  return found == fonts->end() ? nullptr : &found->second;
}

/// The engine measured the glyphs as drawn; where it disagrees with the style it wins, except
/// that a larger style size stands for all-capital text, whose measured size is too small.
void CorrectByEngine(const ListenerKeyedFloat& engine, pdf::Element element, double* size, bool* bold) {
  const double engineSize = engine.value;
  const bool engineBold = engine.extra != 0;
  bool take = false;
  // A differing weight settles the matter at once: the engine's size is taken along with its
  // weight, without the capitals test. Style 14 regular against engine 10 bold gives 10 bold.
  if (bold != nullptr && *bold != engineBold) {
    take = true;
  } else if (size != nullptr) {
    // Reached when the weights agree or the weight was not asked for. Style 12 against engine 14
    // gives 14; style 14 against engine 10 stays 14 unless the text has a lowercase letter. The
    // text is fetched only in that second case.
    if (*size <= engineSize) {
      take = true;
    } else {
      std::u16string text;
      GetStructElemText(element, &text);
      take = HasLowercaseText(text);
    }
  } else if (bold != nullptr) {
    *bold = engineBold;
  }
  if (!take) return;
  if (size != nullptr) *size = engineSize;
  if (bold != nullptr) *bold = engineBold;
}

}  // namespace

pdf::DynamicView CurrentDynamicView() {
  if (g_pConversionContext == nullptr) return {};
  return pdf::DynamicView(reinterpret_cast<uint64_t>(g_pConversionContext->engineOutput));
}

// Sizes beyond the 32-bit range are no real font sizes; they compare as the largest key.
int32_t CHeadingDetector::SizeKey(double size) const {
  // The limits are tested before the cast because converting a double outside the int32_t range is
  // undefined. With the scale 1000, 11.9996 gives 11999, and kUnknownBodySize gives INT32_MAX, the
  // same as the default bodyKey.
  const double scaled = size * sizeScale;
  if (scaled >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (scaled <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(scaled);
}

void CHeadingDetector::GetElementFontInfo(pdf::Element element, pdf::DynamicView view, double* size,
                                          bool* bold, uint32_t* align) const {
  // A caller that wants only the alignment gets nothing: size or bold must be asked for as well.
  if (size == nullptr && bold == nullptr) return;
  const bool read = TryHostStep("GetElementFontInfo", [&] {
    const pdf::ViewStyle style = CallHost(pdf::FTDocCreationPrivate::ElementStyle, view, element);
    // Without a style the step ends here, so the outputs keep the caller's values and the engine's
    // measure is not consulted either.
    if (style.IsNone()) return;
    if (size != nullptr) {
      const char* text = CallHost(pdf::FTDocCreationPrivate::StyleQueryText, style, pdf::kQueryFontSize);
      if (text != nullptr) *size = ParseSizeText(text);
    }
    if (bold != nullptr) {
      const char* text = CallHost(pdf::FTDocCreationPrivate::StyleQueryText, style, pdf::kQueryFontWeight);
      if (text != nullptr) *bold = std::strcmp(text, "bold") == 0;
    }
    // Must follow the two reads above, since it compares the engine's values with what they
    // stored. If the style gave no text, the comparison uses the caller's starting value.
    if (const ListenerKeyedFloat* engine = EngineFontOf(engineFonts, element))
      CorrectByEngine(*engine, element, size, bold);
    // The flag is ORed in, so the caller has to start from 0 to get this element's alignment
    // alone.
    if (align != nullptr) *align |= ReadAlignFlag(style);
  });
  // A failed step may have filled one output and not the other, so both are reset. The alignment
  // needs no reset because it is written last.
  if (read) return;
  if (size != nullptr) *size = 0.0;
  if (bold != nullptr) *bold = false;
}

void CHeadingDetector::GetListFontInfo(pdf::Element list, pdf::DynamicView view, double* size, bool* bold,
                                       uint32_t* align) const {
  const int32_t count = KidCountOf(list);
  // The first LBody found decides, and items without one are passed over. A list nested directly
  // in this one ends the search when it comes first, even if it has no body itself. When nothing
  // is found the outputs stay untouched.
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(list, i);
    if (!kid.IsElement()) continue;
    const pdf::Atom type = TypeOf(kid.element);
    if (type == GetLAtom()) return GetListFontInfo(kid.element, view, size, bold, align);
    if (type != GetLIAtom()) continue;
    const int32_t itemKids = KidCountOf(kid.element);
    for (int32_t j = 0; j < itemKids; ++j) {
      const StructKid body = ReadStructKid(kid.element, j);
      if (body.IsElement() && TypeOf(body.element) == GetLBodyAtom())
        return GetElementFontInfo(body.element, view, size, bold, align);
    }
  }
}

ElementFont CHeadingDetector::ReadComparedFont(pdf::Element element, pdf::DynamicView view) const {
  ElementFont font;
  // A table's own style is never read: it takes the body size and key and counts as not bold. For
  // other elements the alignment is not requested, so align stays 0 either way.
  if (TypeOf(element) == GetTableAtom()) {
    font.size = bodySize;
    font.key = bodyKey;
    return font;
  }
  GetElementFontInfo(element, view, &font.size, &font.bold, nullptr);
  font.key = SizeKey(font.size);
  return font;
}

}  // namespace vlmx
