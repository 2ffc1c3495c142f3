// The finish of the engine's PDF: metadata, identification, structure root, save, and the
// actions the user asked for afterwards.
#pragma once

#include <string>

namespace engine {
struct EngineResult;
}

namespace vlmx {

class TaggingContext;
class MediaRecordStore;

/// Finishes, secures, saves and closes the context's PDF document, fills the usage record, and
/// runs the follow-up actions (review, signature, opening, e-mail). `progressWindowOpen` is
/// cleared when a follow-up closes the window; `printedCopyPath` is the printer route's copy or
/// empty; `mediaPages` holds the media links page tagging left for after the print (null: none).
/// When the security fails the document is neither saved nor closed here, no follow-up runs and
/// g_nLastError is -1.
/// Word's and the add-in's COM errors pass to the caller; a host error inside a writer is
/// handled there.
void PostProcessEMFPDDoc(const engine::EngineResult* result, bool* progressWindowOpen,
                         std::u16string printedCopyPath, TaggingContext* taggingContext,
                         MediaRecordStore* mediaPages);

}  // namespace vlmx
