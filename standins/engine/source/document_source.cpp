#include "standins/engine/source/document_source.h"

#include "platform/com/dispatch.h"

namespace standins::engine {

IEngineDocumentSource* QuerySource(com::IDispatch* document) {
  if (document == nullptr) return nullptr;
  void* source = nullptr;
  if (!com::SUCCEEDED(document->QueryInterface(IEngineDocumentSource::Iid, &source))) return nullptr;
  return static_cast<IEngineDocumentSource*>(source);
}

}  // namespace standins::engine
