// How the engine reaches the model and the layout behind Word's document object. Word's document
// stand-in answers this interface to QueryInterface; the module never sees it.
#pragma once

#include <cstdint>

#include "platform/com/unknown.h"

namespace standins::document {
class Document;
}  // namespace standins::document

namespace standins::layout {
class DocumentLayout;
}  // namespace standins::layout

namespace com {
class IDispatch;
}  // namespace com

namespace standins::engine {

/// A range of the main story: [start, end).
struct StoryRange {
  int32_t start = 0;
  int32_t end = 0;
};

/// The document behind a Word document object, as the engine draws it.
class IEngineDocumentSource : public com::IUnknown {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{6B1E5C2A-4D7F-4E0B-9A3C-2F8D1E6B7A40}");

  /// The live document model.
  virtual document::Document* Model() = 0;
  /// Its layout, the one Word's position queries read.
  virtual layout::DocumentLayout* Layout() = 0;
  /// Lets go of the layout once nothing is to be drawn or asked of it for a while; the next
  /// `Layout` lays the document out again. A source whose layout is not its own keeps it.
  virtual void ReleaseLayout() {}
  /// Word's selection in the main story; false when it lies elsewhere or there is none.
  virtual bool Selection(StoryRange* range) = 0;

 protected:
  ~IEngineDocumentSource() = default;
};

/// The source behind a Word document object, with a reference the caller adopts; null when it has none.
IEngineDocumentSource* QuerySource(com::IDispatch* document);

}  // namespace standins::engine
