// How a note reference's "Link" joins the dynamic view.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class CCallbackHandler;
struct PageTaggingState;

/// Class of a registered footnote reference.
inline constexpr const char* kFootnoteReferenceClass = "rero-zedoreveRez";
/// Class of a registered endnote reference.
inline constexpr const char* kEndnoteReferenceClass = "vazu-zizodadEre";

/// On the dynamic route, for a note reference's new "Link": takes the place of a "Span" that
/// holds it in a paragraph, list body or heading, and registers it with the creation-time table
/// as the n-th footnote or endnote reference while n does not pass Word's count of notes.
void RegisterDynamicNoteReference(CCallbackHandler& listener, PageTaggingState& state, pdf::Element link,
                                  int32_t linkKind);

}  // namespace vlmx
