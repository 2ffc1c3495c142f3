/*
 * Runs the structure fix-ups in a fixed order. The dynamic view first gets its list and
 * reading-order passes, its class clean-up and its text box grouping; the header and footer step
 * and the grouped pictures follow on either route, each behind its own switch. Caption moves have
 * a separate entry point because they run later.
 */
#include "module/tagging/rework_steps/structure_fixups.h"

#include "module/include/conversion_context.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/tagging/rework_steps/grouped_figures.h"
#include "module/tagging/rework_steps/incorrect_tag_fixer.h"
#include "module/tagging/rework_steps/page_reading_order.h"
#include "module/tagging/rework_steps/section_lists.h"
#include "module/tagging/rework_steps/shape_fixups.h"
#include "module/tagging/rework_steps/transient_classes.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

namespace {

bool OnDynamicView() {
  return g_pConversionContext != nullptr && IsDynamicPDFCreationActive(*g_pConversionContext);
}

void FixReadingOrderAndLists() {
  static CachedFeatureFlag incorrectTags{flags::isIncorrectTagEnabled};
  if (!incorrectTags.Enabled()) return;
  // The context pointer is used untested because RunStructureFixups comes here only after
  // OnDynamicView has found it non-null. Both passes work on this one fixer, the section lists
  // first.
  CIncorrectTagFixer fixer(g_pConversionContext->pageCount);
  ProcessSectionLists(fixer);
  ProcessTextBoxes(fixer);
}

}  // namespace

// The reading order needs the styler's record of the sections laid out in text columns: without
// it the kids of a page with columns would be sorted across the columns.
void RunStructureFixups(TaggingContext* context) {
  if (OnDynamicView()) {
    if (context != nullptr && context->m_styler) FixReadingOrderAndLists();
    // The classes go only after the fixer has finished, and they go even when there is no styler.
    if (context != nullptr) DropTransientTextBoxClasses(context->m_structTreeRoot);
    if (context != nullptr) GroupCollectedTextBoxElements(*context);
  }
  if (context == nullptr) return;
  static CachedFeatureFlag shapeFixups{flags::Feature4287242};
  if (shapeFixups.Enabled()) FixHeaderFooterElements(*context);
  if (IsGroupImagesTagCorrectionEnabled()) AttachNamedShapeElements(*context);
}

void RunCaptionMoves(TaggingContext* context) {
  if (context != nullptr && OnDynamicView()) ReparentCollectedElements(*context);
}

}  // namespace vlmx
