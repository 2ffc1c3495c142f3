#include "module/workflow/engine_blocks.h"

#include "module/include/conversion_context.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/structmodel/page_range_values.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/engine_progress.h"
#include "platform/win/windows.h"
#include "platform/word/constants.h"

namespace vlmx {

namespace {

namespace s = addin::settings;

constexpr std::size_t kPagesOfEngineRange = 2;

int32_t AsFlag(bool value) { return value ? 1 : 0; }

bool IsPdfALevel(int32_t code) { return code >= engine::kFirstPdfALevel && code <= engine::kLastPdfALevel; }

}  // namespace

EngineOptionsBlock::~EngineOptionsBlock() { com::VariantClear(&options.pageRange); }

void FillEngineOptions(EngineOptionsBlock& block, const CConversionContext& context) {
  engine::EngineOptions& options = block.options;
  com::IDispatch* settings = AddinSettings();
  options.tagging = AsFlag(GetSetting(settings, s::Tagging));
  options.setting0x8d = AsFlag(GetSetting(settings, s::Setting0x8d));
  options.setting0x0f = AsFlag(GetSetting(settings, s::BookmarkOptionB));
  const int32_t conformance = GetSetting(settings, s::Conformance);
  options.pdfA = AsFlag(IsPdfALevel(conformance));
  block.jobOptions = CallMethod<com::Bstr>(settings, s::JobOptionsPath, com::Bstr(u""));
  options.jobOptions = block.jobOptions.Get();
  options.conformance = conformance;
  options.markingMode = GetSetting(settings, s::MarkingMode);
  options.shapeFlag1 = context.engineShapeFlag1 ? 1 : 0;
  options.shapeFlag2 = context.engineShapeFlag2 ? 1 : 0;
  options.dynamicViewOff = context.settings.dynamicViewOff;
  options.dynamicViewFailed = context.dynamicViewFailed ? 1 : 0;
  options.comments = AsFlag(GetSetting(settings, s::Comments));
  options.bookmarkPlacement = static_cast<engine::BookmarkPlacement>(context.settings.bookmarkPlacement);
}

void TakePageRange(EngineOptionsBlock& block, CConversionContext& context) {
  if (context.settings.pageRangeGiven == 0) return;
  const auto values = PageRangeValues(context.settings.pageRange);
  if (!values || values->size() != kPagesOfEngineRange) return;
  context.settings.pageRangeGiven = 0;
  com::VariantCopy(&block.options.pageRange, &context.settings.pageRange);
}

engine::EngineEnvironment MakeEngineEnvironment(com::IDispatch* wordApp) {
  com::IDispatch* settings = AddinSettings();
  engine::EngineEnvironment environment;
  environment.window = win::FindWindowW(word::kMainWindowClass);
  environment.windowMode =
      GetSetting(settings, s::Silent) ? engine::kWindowModeSilent : engine::kWindowModeShown;
  environment.dialogRecord = GetSetting(settings, s::DialogRecord) ? 1 : 0;
  environment.application = wordApp;
  environment.document = g_spActiveDocument.Get();
  environment.addinWord = g_spAddinWord.Get();
  environment.outputPath = g_strFinalPdfPath.c_str();
  environment.progress = &EngineProgressCallback;
  environment.listener = nullptr;
  return environment;
}

}  // namespace vlmx
