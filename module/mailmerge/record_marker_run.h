// The record marker: one "R" in the marker font at the start of the main document's first
// paragraph that holds text, so that every record Word merges begins with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/word/application.h"

namespace vlmx {

/// The text of the record marker.
inline constexpr char16_t kRecordMarkerText[] = u"R";

/// Types the record marker in the active document, past its leading empty paragraphs: 0 when
/// it was typed, 1 when a Word call failed (formatting already applied stays).
int32_t InsertRecordMarkerRun(const word::Application& application);

/// Activates the open document of that full name and deletes every record marker at the place
/// where insertion puts one, then marks the document saved: 0 when it was found and cleaned, 1
/// when no document has the name or the active document is no main document with a data source.
int32_t RemoveRecordMarkerRuns(const word::Application& application, std::u16string_view fullName);

}  // namespace vlmx
