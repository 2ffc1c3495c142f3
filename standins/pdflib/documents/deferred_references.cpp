/*
 * Marks where references fall in a text, then splices them in, numbered, as parts of that text are
 * copied out.
 */
#include "standins/pdflib/documents/deferred_references.h"

#include <algorithm>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

// Adds nothing to `out`. Its length must not shrink between calls, or places_ loses the order that
// the binary search needs.
void DeferredReferences::AppendReference(std::string& out, NodeId node) {
  places_.push_back(out.size());
  nodes_.push_back(node);
}

void DeferredReferences::AppendNumbered(std::string& out, std::string_view text, size_t begin, size_t end,
                                        const std::vector<uint32_t>& numbers) const {
  if (numbers.size() != nodes_.size()) Raise(ErrorCode::kWriteFailed, "save: a reference has no number");
  auto place = std::lower_bound(places_.begin(), places_.end(), begin);
  size_t written = begin;
  for (; place != places_.end() && *place <= end; ++place) {
    out.append(text.substr(written, *place - written));
    // Counted from the whole text's first reference: with places 3 and 8, a part from 5 starts at
    // numbers[1].
    AppendNumberedReference(out, numbers[static_cast<size_t>(place - places_.begin())]);
    written = *place;
  }
  out.append(text.substr(written, end - written));
}

}  // namespace standins::pdflib
