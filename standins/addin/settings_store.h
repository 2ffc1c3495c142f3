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
/// What the user's bookmark choice turns into PDF bookmarks.
struct BookmarkChoice {
  bool headings = true;        ///< Paragraphs of the heading styles of the style list.
  bool styles = false;         ///< Paragraphs of the list's other styles.
  bool wordBookmarks = false;  ///< The document's own bookmarks.
};
/// The bookmark option of an index (0 headings, 1 styles, 3 Word bookmarks) from the user's
/// choice; 0 for other indexes.
int32_t IndexedBookmarkOption(int32_t index);
/// Sets the user's bookmark choice, until the settings are reset.
void SetBookmarkChoice(const BookmarkChoice& choice);
/// The page range the caller gave (VT_ARRAY|VT_I4), or empty.
com::Variant PageRange();
void SetPageRange(const com::VARIANT& range);
/// Puts every setting back to its default.
void ResetSettings();

}  // namespace standins::addin
