// Small capitals are printed in one font at two sizes: the capitals at full size, the lowercase
// letters as smaller capitals, each size a text run of its own that starts where the other ends.
// Where the styler takes "the run" after a point, it takes all the runs of that one stretch.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Whether run `next` of the text object goes on the text of run `previous` at another size of
/// the same font and colour, from the point where `previous` ends on the same baseline. Host
/// errors pass to the caller's frame.
bool ContinuesAtAnotherSize(pdf::ContentObject text, int32_t previous, int32_t next);

}  // namespace vlmx
