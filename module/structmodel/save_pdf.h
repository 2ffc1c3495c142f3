// The last host operation on the output PDF: the save.
#pragma once

namespace engine {
struct EngineResult;
}

namespace vlmx {

class CConversionContext;

/// Saves the context's PDF document with a full save: to the output path with `toOutputPath`,
/// else over its own file. The engine's result record, when given, supplies the save flags,
/// option and version; otherwise the settings do. PDF 2.0 is written when "PDF2.0Enabled" is
/// on, the dynamic view is being made and no conformance level is asked for. A host error sets
/// g_nLastError to -1: the file on disk is then not the finished PDF.
void SavePdfDocument(CConversionContext& context, bool toOutputPath, const engine::EngineResult* result);

}  // namespace vlmx
