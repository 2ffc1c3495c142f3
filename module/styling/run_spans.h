// Cutting an element's marked content at the styler's run records into styled "Span" elements.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// The class names that mark a link as a note reference, whose runs are not cut.
inline constexpr const char* kNoteReferenceClasses[] = {"rero-zedoreveRez", "vazu-zizodadEre"};

/// Whether an element carries one of the note-reference classes; false on a host error.
bool HasNoteReferenceClass(pdf::Element element);

}  // namespace vlmx
