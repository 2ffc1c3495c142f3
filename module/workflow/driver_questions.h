// The questions of the driver before the output path is known, and its checks after it.
#pragma once

#include <string>

namespace vlmx {

/// What the save questions leave for the later steps.
struct SaveOutcome {
  bool goOn = false;         ///< The conversion may go on.
  bool newDocument = false;  ///< A never-saved document goes on unsaved (share flow).
};

/// The first question, the save steps, web documents, long names and documents that are not
/// files; `path` is the document's Path.
SaveOutcome AskSaveQuestions(std::u16string path);

/// The FIPS check: false (with -1 and the stop mark) when password security meets FIPS mode.
bool PassesFipsCheck();
/// Records where the user's selection starts and ends, and its pages (marking mode 2).
void RecordSelectionPages();
/// Records why the dynamic view cannot be made; false when a question stopped the conversion.
bool RecordDynamicViewReasons();
/// Removes the hyperlinks of inline shapes inside the selection; false when that failed.
bool CheckSelection();

/// Whether a share flow is under way (sharing enabled and a share or review flow asked for).
bool IsShareFlow();

}  // namespace vlmx
