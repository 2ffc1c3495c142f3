// The package of a merged document: the main document's body once per record.
#pragma once

#include <string>
#include <vector>

#include "standins/word/mailmerge/merge_record.h"

namespace standins::word {

/// The .docx of the merge of `mainPackage` with `records`: each record is a copy of the main
/// body with its merge fields filled in, and each begins on a new page (a section break, as
/// Word's merge makes). Every other part is kept as it was. Throws com::Error for a package
/// whose main part cannot be read.
std::string MergePackage(const std::string& mainPackage, const std::vector<MergeRecord>& records,
                         bool suppressBlankLines);

}  // namespace standins::word
