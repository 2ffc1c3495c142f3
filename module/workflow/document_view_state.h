// The Word view and option settings that the engine route switches off for its print and puts
// back afterwards, with the macro-safe reopen of the document.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"
#include "platform/com/variant.h"

namespace vlmx {

/// What CaptureDocumentViewState recorded; one per engine conversion.
struct DocumentViewState {
  com::Ptr<com::IDispatch> document;  ///< Replaced by the reopened document.
  int32_t viewType = 0;
  bool draft = false;
  bool readOnly = false;
  bool trackRevisions = false;
  bool autoWordSelection = false;
  bool showHiddenText = false;  ///< Recorded only while the dynamic view is made.
  bool showAll = false;
  com::Variant showXmlMarkup;
  std::u16string fullName;  ///< The file the document is reopened from.
};

/// Records the view state of the document's active window and Word's options, then switches
/// XML markup, change tracking and automatic word selection off and, with the dynamic view, makes
/// the hidden-text display follow Word's print option. False without a document or when a call
/// failed; what was switched off stays off.
bool CaptureDocumentViewState(DocumentViewState& state, const com::Ptr<com::IDispatch>& document);

/// With `reopen` (and no dialog record), closes the document unsaved and opens it again from its
/// file with macros forced off (read-only when the request says so); then writes the recorded
/// settings back and marks the document saved. Returns the state's document afterwards: the
/// reopened one, the same one, or none when the open failed.
com::Ptr<com::IDispatch> ReopenDocumentWithMacrosDisabled(DocumentViewState& state, bool reopen);

}  // namespace vlmx
