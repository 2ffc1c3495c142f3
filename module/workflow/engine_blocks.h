// The engine's two input blocks, filled from the add-in's settings and the conversion context,
// with what they own.
#pragma once

#include "platform/com/bstr.h"
#include "platform/engine/environment.h"
#include "platform/engine/options.h"

namespace vlmx {

class CConversionContext;

/// The options block and the job-options text it borrows; the page range is cleared with it.
struct EngineOptionsBlock {
  EngineOptionsBlock() = default;
  ~EngineOptionsBlock();
  EngineOptionsBlock(const EngineOptionsBlock&) = delete;
  EngineOptionsBlock& operator=(const EngineOptionsBlock&) = delete;

  engine::EngineOptions options;
  com::Bstr jobOptions;
};

/// Fills the options from settings (by dispatch id) and the context. The page range goes in
/// only when the settings carry one of exactly two pages; the context's flag is then cleared.
void FillEngineOptions(EngineOptionsBlock& block, const CConversionContext& context);

/// Hands the settings' page range to the engine when it is an array of exactly two pages.
void TakePageRange(EngineOptionsBlock& block, CConversionContext& context);

/// Fills the environment: window, modes, Word's objects, the add-in's Word object, the output
/// path (borrowed from g_strFinalPdfPath) and the progress callback; no listener.
engine::EngineEnvironment MakeEngineEnvironment(com::IDispatch* wordApp);

}  // namespace vlmx
