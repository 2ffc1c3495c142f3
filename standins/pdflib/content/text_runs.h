// Editing the runs of a text object: counting characters, splitting a run, removing runs.
#pragma once

#include <cstdint>
#include <utility>

#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

class ContentCache;

/// The text body of an object; raises kWrongType for another kind.
TextBody& TextOf(ContentCache& cache, PageObjectId object);

/// The number of characters of a run.
int32_t RunCharacters(ContentCache& cache, const TextRun& run);
/// The index of the run that holds a character of the text object, and the character's index
/// within it; raises kBadIndex past the last character.
std::pair<int32_t, int32_t> RunOfCharacter(ContentCache& cache, PageObjectId object, int32_t character);
/// The index of a run's first character within its text object.
int32_t FirstCharacterOf(ContentCache& cache, PageObjectId object, int32_t runIndex);
/// The run at an index; raises kBadIndex.
TextRun& RunAtIndex(ContentCache& cache, PageObjectId object, int32_t runIndex);

/// Splits a run before one of its characters; the second part starts where the first part's
/// glyphs end, so nothing moves on the page.
std::pair<TextRun, TextRun> SplitRun(ContentCache& cache, const TextRun& run, int32_t character);
/// Makes a run start at a character of the text object; nothing changes when one starts there.
void SplitRunAtCharacter(ContentCache& cache, PageObjectId object, int32_t character);

/// Removes runs: by run index with `byCharacter` false, else the runs that hold the characters
/// from `index` on (count characters, whole runs).
void RemoveRuns(ContentCache& cache, PageObjectId object, bool byCharacter, int32_t index, int32_t count);

}  // namespace standins::pdflib
