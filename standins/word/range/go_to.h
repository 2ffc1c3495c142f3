// GoTo: the place of a bookmark, field, table, note, comment, section or page.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/com/variant.h"

namespace standins::document {
class Story;
}

namespace standins::word {

class DocumentState;
class Span;

/// The arguments of GoTo, as the caller passed them.
struct GoToRequest {
  std::optional<int32_t> what, which, count;
  std::optional<com::Variant> name;
};

/// Where a GoTo lands: a span of a story.
struct GoToTarget {
  document::Story* story = nullptr;
  int32_t start = 0, end = 0;
};

/// The target of a GoTo from `from`; fails when there is none (an absent bookmark, ...).
GoToTarget FindGoToTarget(DocumentState& document, const Span& from, const GoToRequest& request);

}  // namespace standins::word
