#include "standins/word/font/recent_runs.h"

#include "standins/document/model/document.h"

namespace standins::word {
namespace {

/// More runs than this are resolved afresh rather than kept, so that a font read over a long
/// range holds no memory after it.
constexpr size_t kMaxKeptRuns = 64;

}  // namespace

bool RecentRuns::SameSpan(const Span& a, const Span& b) {
  return a.story == b.story && a.start == b.start && a.end == b.end && a.edits == b.edits;
}

std::shared_ptr<const std::vector<document::CharacterProperties>> RecentRuns::Find(
    const document::Document& document, const document::Story& story, int32_t start, int32_t end) const {
  if (!runs_ || !SameSpan(span_, Span{&story, start, end, document.EditCount()})) return nullptr;
  return runs_;
}

void RecentRuns::Keep(const document::Document& document, const document::Story& story, int32_t start,
                      int32_t end, std::shared_ptr<const std::vector<document::CharacterProperties>> runs) {
  runs_ = runs->size() <= kMaxKeptRuns ? std::move(runs) : nullptr;
  span_ = Span{&story, start, end, document.EditCount()};
}

}  // namespace standins::word
