/*
 * Files a paragraph's element in up to two maps, each behind its own test, so one locator can land
 * in both, in one or in neither. An empty locator is dropped first.
 */
#include "module/tagging/rework_steps/link_target_elements.h"

#include "module/marking/doc_prep_context.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

void RecordLinkTargetElement(TaggingContext& context, pdf::Element element, const std::u16string& locator) {
  if (locator.empty()) return;
  if (context.m_crossRefMap.count(locator) != 0) context.m_crossRefElements[locator] = element;
  const bool marked =
      context.m_destinationPositions != nullptr && context.m_destinationPositions->count(locator) != 0;
  if (marked || context.m_bookmarkPositions.count(locator) != 0)
    context.m_destinationElements[locator] = element;
}

}  // namespace vlmx
