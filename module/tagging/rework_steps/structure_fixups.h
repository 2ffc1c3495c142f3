// The fix-up passes that the post-processing runs over the finished structure tree of an
// engine conversion with tagging.
#pragma once

namespace vlmx {

class TaggingContext;

/// On the dynamic view the section list and reading-order passes ("isIncorrectTagEnabled"; only
/// with the context's dynamic-view styler, which records the sections' text columns) and the
/// wrapping of the text boxes collected so far; then the shape fix-ups ("4287242") and the
/// correction of grouped pictures ("EnableVellumixGroupImagesTagCorrectionFeature"), which need
/// the tagging context. `context` is null when tagging is off.
void RunStructureFixups(TaggingContext* context);

/// After the dynamic view's document root: each caption goes under its table or figure.
void RunCaptionMoves(TaggingContext* context);

}  // namespace vlmx
