// The add-in's user-interface language, and the request's snapshot of the tagging setting.
#pragma once

#include <cstdint>

namespace vlmx {

/// The add-in's tagging setting at the last snapshot; the driver may clear it.
extern bool g_bTaggingRequested;

/// The add-in's language code of a Word product language id (0 for English and every language
/// without a translation).
int32_t AddinLanguageCode(int32_t wordLanguageId);

/// Tells the add-in Word's user-interface language: first code 0, then Word's code. Failures
/// throw com::Error.
void SetAppLanguage();

/// Copies the add-in's tagging setting into g_bTaggingRequested.
void SnapshotTaggingSetting();

}  // namespace vlmx
