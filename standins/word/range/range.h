// Range: a live span of one story.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/com/dispatch_object.h"
#include "standins/word/range/span.h"
#include "standins/word/range/span_object.h"

namespace standins::word {

/// Word's Range object.
class Range : public com::DispatchObject<Range>, public SpanObject {
 public:
  Range(std::shared_ptr<DocumentState> document, document::Story& story, int32_t start, int32_t end);
  static const com::MemberTable& Members();

  // Hands out the span itself, not a copy, so the shared SpanObject methods move this range in
  // place.
  Span& Target() override { return span_; }
  FindCriteria& Criteria() override;
  com::Ptr<com::IDispatch> Self() override;

  // Null when the position reached is at or past the end of the story; this range does not move.
  com::Ptr<com::IDispatch> Next(std::optional<int32_t> unit, std::optional<int32_t> count);
  // Null when this range starts at 0.
  com::Ptr<com::IDispatch> Previous(std::optional<int32_t> unit, std::optional<int32_t> count);
  // Null when no later story of the same type follows.
  com::Ptr<com::IDispatch> NextStoryRange();
  com::Ptr<com::IDispatch> GoTo(std::optional<int32_t> what, std::optional<int32_t> which,
                                std::optional<int32_t> count, std::optional<com::Variant> name);

 private:
  Span span_;
  // Empty until Criteria() is first called.
  std::shared_ptr<FindCriteria> criteria_;
};

/// A new Range over [start, end) of `story`.
com::Ptr<com::IDispatch> NewRange(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                  int32_t start, int32_t end);

}  // namespace standins::word
