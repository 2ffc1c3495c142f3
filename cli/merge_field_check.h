// Before a merge: the fields that the main document merges and its data source does not have,
// which would otherwise come out empty in every letter without a word.
#pragma once

#include <string>
#include <vector>

namespace com {
struct IDispatch;
}

namespace cli {

/// One warning for each field that the active document's MERGEFIELD fields name and the
/// attached data source lacks; a source whose one field name holds semicolons is told that the
/// fields are separated by commas.
std::vector<std::string> MissingFieldWarnings(com::IDispatch* word);

}  // namespace cli
