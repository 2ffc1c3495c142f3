// The first range of a story that a document may lack.
#pragma once

#include <optional>
#include <string_view>

#include "platform/word/constants.h"
#include "platform/word/document.h"
#include "platform/word/range.h"

namespace vlmx {

/// The first range of the story of `type`, or none when the document has no such story. Word
/// answers such a story with "no such member": that is the document's shape, not a fault, and is
/// not reported; any other COM error is reported as swallowed at `where`.
std::optional<word::Range> PresentStory(const word::StoryRanges& stories, word::WdStoryType type,
                                        std::string_view where);

}  // namespace vlmx
