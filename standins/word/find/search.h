// The search behind Find.Execute: hits by text, special characters and format, each the longest
// matching run within one paragraph.
#pragma once

#include <cstdint>
#include <optional>

namespace standins::document {
class Story;
}

namespace standins::word {

class DocumentState;
struct FindCriteria;

/// A hit: [start, end) of the story searched.
struct SearchHit {
  int32_t start = 0, end = 0;
};

/// Whether the criteria ask for anything at all (text or a format).
bool HasCriteria(const FindCriteria& criteria);

/// The first hit in [from, limit) of `story` (the last one, searching backward).
std::optional<SearchHit> Search(DocumentState& document, const FindCriteria& criteria,
                                const document::Story& story, int32_t from, int32_t limit);

}  // namespace standins::word
