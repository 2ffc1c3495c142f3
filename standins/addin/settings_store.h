// The add-in's settings, kept for the process: the add-in's objects are made and released for
// each conversion, the user's choices stay.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/com/types.h"
#include "platform/com/variant.h"

namespace standins::addin {

/// The job-options file the settings name by default.
inline constexpr char16_t kStandardJobOptions[] = u"Z:\\opt\\vellumix\\Settings\\Standard.joboptions";

/// The value of a setting; nothing for an id the add-in does not have.
std::optional<com::Variant> ReadSetting(com::DISPID id);
/// Sets a setting, converted to its type; false for an unknown id or a value that does not convert.
bool WriteSetting(com::DISPID id, const com::VARIANT& value);
/// The bookmark option of an index (0 headings, 1 styles, 3 Word bookmarks); 0 for others.
int32_t IndexedBookmarkOption(int32_t index);
/// The page range the caller gave (VT_ARRAY|VT_I4), or empty.
com::Variant PageRange();
void SetPageRange(const com::VARIANT& range);
/// Puts every setting back to its default.
void ResetSettings();

}  // namespace standins::addin
