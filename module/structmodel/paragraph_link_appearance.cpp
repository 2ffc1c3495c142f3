/*
 * Applies the request's border, colour, highlight and flag settings to a link annotation.
 * SetParagraphLinkAppearance runs the steps, each of which writes directly to the annotation
 * through the host, and PDF/A requests skip the colour and adjust the flags differently. Colour
 * and highlight settings are table indexes, and one outside its table selects the first entry.
 */
#include "module/structmodel/paragraph_link_appearance.h"

#include <array>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/conformance_identification.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

constexpr int32_t kDashedBorder = 1;
constexpr int32_t kDashCount = 3;
constexpr pdf::Fixed kDashOn = 3 * pdf::kFixedOne;

// Bit values of the PDF annotation flags, combined with | below.
constexpr int32_t kFlagInvisible = 1;
constexpr int32_t kFlagHidden = 2;
constexpr int32_t kFlagPrint = 4;
constexpr int32_t kFlagNoView = 32;

/// Black, blue, cyan, green, magenta, red, yellow, white; any other setting is black.
constexpr std::array<std::array<int32_t, 3>, 8> kLinkColors = {
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}};
// The PDF highlight modes none, outline, invert and push, indexed by the setting.
constexpr std::array<const char*, 4> kHighlightNames = {"N", "O", "I", "P"};

const CConversionContext& Request() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

template <typename T, size_t N>
const T& EntryOr(const std::array<T, N>& table, int32_t index) {
  // The sign is tested before the cast, since a negative index would turn into a huge size_t. For
  // the eight colours, both -1 and 8 give entry 0.
  return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : table[0];
}

void SetBorder(pdf::Annotation annotation, const ConversionSettings& settings) {
  pdf::AnnotationBorder border;
  border.width = settings.linkBorderWidth;
  // For any other style just the width is set, and the remaining border fields keep their
  // defaults.
  if (settings.linkBorderStyle == kDashedBorder) {
    border.dashCount = kDashCount;
    border.dashes[0] = kDashOn;
  }
  CallHost(pdf::DocModel::SetAnnotationBorder, annotation, &border);
}

void SetColor(pdf::Annotation annotation, int32_t setting) {
  const std::array<int32_t, 3>& rgb = EntryOr(kLinkColors, setting);
  pdf::AnnotationColor color;
  color.space = pdf::kColorSpaceRgb;
  // Scales the 0 or 1 of the table to fixed point: setting 5, red, becomes {kFixedOne, 0, 0, 0}.
  // RGB uses three components, so the fourth stays 0.
  color.components = {rgb[0] * pdf::kFixedOne, rgb[1] * pdf::kFixedOne, rgb[2] * pdf::kFixedOne, 0};
  CallHost(pdf::DocModel::SetAnnotationColor, annotation, &color);
}

void SetHighlight(pdf::Annotation annotation, int32_t setting) {
  const pdf::Object name = CallHost(pdf::PdfObj::NewName, CurrentObjDocument(), false,
                                    MakeAtom(EntryOr(kHighlightNames, setting)));
  // The mode is written straight into the annotation's dictionary under the H key.
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::AnnotationDictionary, annotation), MakeAtom("H"),
           name);
}

}  // namespace

void SetParagraphLinkAppearance(pdf::Annotation annotation) {
  const CConversionContext& request = Request();
  const bool pdfA = request.settings.pdfAConformance != 0;
  SetBorder(annotation, request.settings);
  if (!pdfA) SetColor(annotation, request.settings.linkColor);
  SetHighlight(annotation, request.settings.linkHighlight);
  // PDF/A wants Print set and the hiding flags clear, so these bits are changed individually. The
  // other branch replaces the whole flag value with Print.
  if (pdfA)
    ModifyAnnotFlags(annotation, kFlagPrint, kFlagInvisible | kFlagHidden | kFlagNoView);
  else
    CallHost(pdf::DocModel::SetAnnotationFlags, annotation, kFlagPrint);
}

}  // namespace vlmx
