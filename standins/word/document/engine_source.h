// The engine's view of a Word document: the model and the layout behind it, and where the
// selection lies. Document hands it out to QueryInterface for the engine's interface.
#pragma once

#include <memory>

#include "platform/com/ptr.h"
#include "standins/engine/source/document_source.h"

namespace standins::word {

class DocumentState;

/// A new source over the open document; it keeps the document alive while the engine holds it.
com::Ptr<engine::IEngineDocumentSource> NewEngineSource(std::shared_ptr<DocumentState> document);

}  // namespace standins::word
