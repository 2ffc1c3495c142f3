// Opening and closing a paragraph's inline span elements at the run codes of the printed marker
// runs, and its "TagSuspect" container.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

class CParagraph;
class CSpan;
class CStructElem;

/// Carries out the run codes in order; `out` receives the innermost open span (null: the
/// paragraph itself). False only when a C code meets a paragraph without comments. Host errors
/// pass to the caller's frame.
bool BuildRunSpans(CParagraph& paragraph, CStructElem** out, std::u16string_view codes, int32_t unused,
                   pdf::ContentObject text, int32_t runIndex);

/// The one-letter tag under which a span passed over by a chain search is continued; 0 for a
/// class that is not continued.
char16_t ReopenTagOf(const CSpan& span);

}  // namespace vlmx
