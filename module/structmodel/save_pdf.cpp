/*
 * Fills one SaveParams record, settles the PDF version and hands the document to the host's save.
 * The record is filled from the engine's result or from the settings; SetVersion must run after
 * that, because it uses the filled minor version and may replace both numbers. The document calls
 * share one TryHostStep, so an error in one of them skips the rest, the save included, and is
 * reported through g_nLastError.
 */
#include "module/structmodel/save_pdf.h"

#include <optional>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/last_error.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/host_text.h"
#include "platform/engine/result.h"
#include "platform/pdf/core_util.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

/// Document flag of the save: write every object afresh.
constexpr int32_t kSaveEveryObject = 0x800;
/// Save flags without an engine record, and the flag that save option A adds.
constexpr uint16_t kDefaultSaveFlags = 0x21;
constexpr uint16_t kSaveOptionAFlag = 0x04;
/// PDF 2.0 in 16.16.
constexpr pdf::Fixed kPdf20 = 0x20000;

/// The second save option of each value of save option B (0, 1, 2).
uint32_t SecondSaveOption(int32_t saveMode) {
  switch (saveMode) {
    case 1:
      return 4;
    case 2:
      return 2;
    default:
      return 1;
  }
}

void FillFromEngineResult(pdf::SaveParams& params, const engine::EngineResult& result) {
  params.flags = result.saveFlags;
  params.option = result.saveOption;
  params.majorVersion = result.majorVersion;
  params.minorVersion = result.minorVersion;
}

void FillFromSettings(pdf::SaveParams& params, const CConversionContext& context) {
  // With saveLinearized set the flags are 0x21 | 0x04 = 0x25, otherwise 0x21.
  params.flags =
      context.settings.saveLinearized != 0 ? kDefaultSaveFlags | kSaveOptionAFlag : kDefaultSaveFlags;
  params.option = SecondSaveOption(context.settings.saveMode);
  params.majorVersion = context.pdfVersionMajor;
  params.minorVersion = context.pdfVersionMinor;
}

/// PDF/A and PDF/X forbid 2.0, and PDF/UA-1 rests on PDF 1.7, so only a document that claims
/// none of them is raised to it.
bool WritesPdf20(const CConversionContext& context) {
  return IsFeatureEnabled(flags::PDF20Enabled) && IsDynamicPDFCreationActive(context) &&
         context.settings.conformance == 0 && context.settings.pdfUA == 0;
}

void SetVersion(const CConversionContext& context, pdf::SaveParams& params) {
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, context.pdfDocument);
  // Without an object document the version already in the record stands.
  if (objects.IsNone()) return;
  if (!WritesPdf20(context)) {
    // Only the minor number is passed to the document; the record keeps both numbers it was filled
    // with.
    CallHost(pdf::CoreUtil::SetMinorVersion, objects, static_cast<int16_t>(params.minorVersion));
    return;
  }
  CallHost(pdf::CoreUtil::SetVersion, objects, kPdf20);
  int16_t major = 0;
  int16_t minor = 0;
  // The version is read back so that the record agrees with what the document now reports, even
  // when the engine's result had supplied other numbers.
  CallHost(pdf::CoreUtil::ReadVersion, objects, &major, &minor);
  params.majorVersion = static_cast<uint16_t>(major);
  params.minorVersion = static_cast<uint16_t>(minor);
}

}  // namespace

void SavePdfDocument(CConversionContext& context, bool toOutputPath, const engine::EngineResult* result) {
  // Kept outside the host step, so that the path lives until the save has returned.
  std::optional<ScopedHostPath> target;
  if (toOutputPath) target.emplace(context.pdfPath);
  // A path that cannot be made ends the call before the document is touched.
  if (target && target->Get().IsNone()) {
    g_nLastError = last_error::Failure;
    return;
  }
  const bool saved = TryHostStep("SavePdfDocument", [&] {
    CallHost(pdf::DocModel::SetSaveFlags, context.pdfDocument, kSaveEveryObject);
    pdf::SaveParams params;
    if (result != nullptr) {
      FillFromEngineResult(params, *result);
    } else {
      FillFromSettings(params, context);
    }
    // Without a target the record keeps its default, which stands for the document's own file.
    if (target) params.target = target->Get();
    SetVersion(context, params);
    CallHost(pdf::DocModel::Save, context.pdfDocument, &params);
  });
  if (!saved) g_nLastError = last_error::Failure;
}

}  // namespace vlmx
