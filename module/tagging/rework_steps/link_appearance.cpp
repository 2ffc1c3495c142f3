/*
 * Translates the request's numeric link settings into the border, colour, highlight and flags of
 * one annotation. Small tables indexed by the setting hold the colours and highlight names, and a
 * setting outside its table falls back to the first entry. The conformance level changes two of
 * the four steps: the colour is left out and the flags are merged instead of replaced.
 */
#include "module/tagging/rework_steps/link_appearance.h"

#include <array>
#include <cstdint>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

/// The border-style setting that asks for a dashed border, and the dash pattern it gets.
constexpr int32_t kDashedBorder = 1;
// A 16.16 fixed-point length: 3 << 16 is 196608, which stands for 3.0.
constexpr pdf::Fixed kDashOn = 3 << 16;
constexpr pdf::Fixed kDashOff = 2 << 16;

/// Annotation flags (/F).
constexpr int32_t kFlagInvisible = 1;
constexpr int32_t kFlagHidden = 2;
constexpr int32_t kFlagPrint = 4;
constexpr int32_t kFlagNoView = 32;

/// The components of the link colour settings 0 to 7; any other setting is black.
struct RgbUnits {
  int32_t r, g, b;
};
constexpr std::array<RgbUnits, 8> kLinkColors = {
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}};

/// The highlight names of the settings 0 to 3; any other setting is "N".
constexpr std::array<const char*, 4> kHighlightNames = {"N", "O", "I", "P"};

// Throws when no request is current, so ApplyLinkAppearance fails before it has changed anything.
// The reference points into the global context and must not be kept beyond it.
const ConversionSettings& Settings() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return g_pConversionContext->settings;
}

void SetBorder(pdf::Annotation annotation, const ConversionSettings& settings) {
  pdf::AnnotationBorder border;
  border.width = settings.linkBorderWidth;
  // For any other style the dash fields keep the defaults of AnnotationBorder.
  if (settings.linkBorderStyle == kDashedBorder) {
    border.dashCount = 2;
    border.dashes[0] = kDashOn;
    border.dashes[1] = kDashOff;
  }
  CallHost(pdf::DocModel::SetAnnotationBorder, annotation, &border);
}

void SetColor(pdf::Annotation annotation, int32_t setting) {
  // The lower bound matters as much as the upper one, because a negative setting cast to size_t
  // would index far outside the table.
  const RgbUnits rgb = setting >= 0 && setting < static_cast<int32_t>(kLinkColors.size())
                           ? kLinkColors[static_cast<size_t>(setting)]
                           : kLinkColors[0];
  pdf::AnnotationColor color;
  // The 0 or 1 units become 16.16 values, so setting 5 gives 65536, 0, 0, which is full red.
  color.components = {rgb.r << 16, rgb.g << 16, rgb.b << 16, 0};
  CallHost(pdf::DocModel::SetAnnotationColor, annotation, &color);
}

void SetHighlight(pdf::Annotation annotation, int32_t setting) {
  const char* name = setting >= 0 && setting < static_cast<int32_t>(kHighlightNames.size())
                         ? kHighlightNames[static_cast<size_t>(setting)]
                         : kHighlightNames[0];
  const pdf::Object dictionary = CallHost(pdf::DocModel::AnnotationDictionary, annotation);
  // The new name object has to be made in the same object document that the annotation's
  // dictionary belongs to.
  const pdf::ObjDocument objects = CallHost(pdf::PdfObj::DocumentOf, dictionary);
  CallHost(pdf::PdfObj::DictPut, dictionary, MakeAtom("H"),
           CallHost(pdf::PdfObj::NewName, objects, false, MakeAtom(name)));
}

void SetFlags(pdf::Annotation annotation, bool conformance) {
  // Without a conformance level the flags are overwritten, so print is the only one left set.
  if (!conformance) return CallHost(pdf::DocModel::SetAnnotationFlags, annotation, kFlagPrint);
  const int32_t flags = CallHost(pdf::DocModel::AnnotationFlags, annotation);
  // Other flags survive: 66 (64 + 2) becomes 70 with print added, then 68 once hidden is cleared.
  CallHost(pdf::DocModel::SetAnnotationFlags, annotation,
           (flags | kFlagPrint) & ~(kFlagInvisible | kFlagHidden | kFlagNoView));
}

}  // namespace

void ApplyLinkAppearance(pdf::Annotation annotation) {
  const ConversionSettings& settings = Settings();
  const bool conformance = settings.conformance != 0;
  SetBorder(annotation, settings);
  if (!conformance) SetColor(annotation, settings.linkColor);
  SetHighlight(annotation, settings.linkHighlight);
  SetFlags(annotation, conformance);
}

}  // namespace vlmx
