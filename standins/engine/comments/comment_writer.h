// Word's comments as text annotations at the place they comment on.
#pragma once

namespace standins::engine {

struct DrawContext;

/// Adds a text annotation with the comment's text and author for each comment of the main text
/// whose place lies on a drawn page.
void WriteCommentAnnotations(const DrawContext& context);

}  // namespace standins::engine
