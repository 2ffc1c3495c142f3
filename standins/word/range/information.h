// Range.Information and Selection.Information: what Word knows about a span from its layout
// and its structure.
#pragma once

#include <cstdint>

#include "platform/com/variant.h"

namespace standins::word {

class DocumentState;
class Span;

/// The answer to Information(kind) for `span`; fails for a kind Word's objects here do not know.
com::Variant InformationOf(DocumentState& document, const Span& span, int32_t kind);

}  // namespace standins::word
