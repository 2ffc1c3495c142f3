// MailMerge.Execute to a new document.
#pragma once

#include <memory>

namespace standins::word {

class DocumentState;
struct MailMergeState;

/// Merges the records from the first to the last record of `merge` (clamped to the data source)
/// into a new, unsaved document named "Letters<n>", which becomes the active one. A range that
/// holds no record makes no document.
void ExecuteMergeToNewDocument(const std::shared_ptr<DocumentState>& main, const MailMergeState& merge);

}  // namespace standins::word
