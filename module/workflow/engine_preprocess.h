// The Word-side steps before the engine prints: the document handed to the request, and the
// refresh of the header and footer layout.
#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/hresult.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// Makes the document the request's Word document and runs the engine route's marking pass
/// (after handing the comments to the add-in when they become annotations). Never throws:
/// a failure logs its line and gives E_FAIL; g_nLastError tells the caller about a cancel.
com::HRESULT Preprocess(com::Ptr<com::IDispatch> document);

/// Switches the active window's view into the page header and back, so that Word brings the
/// header and footer layout up to date. Never throws; the HRESULT of the last put or the first
/// failure.
com::HRESULT ToggleDocumentViewProperty(const com::Ptr<com::IDispatch>& document);

/// ToggleDocumentViewProperty that puts the user's selection back afterwards.
com::HRESULT ToggleDocumentViewPropertyKeepSelection(const com::Ptr<com::IDispatch>& document);

/// Removes every run in the marker font from the document's main text with one replace-all.
/// Word's failures throw com::Error.
void RemoveMarkerFontRuns();

}  // namespace vlmx
