/*
 * Builds a structure destination from the view settings of an action's page destination and sets
 * it on the same action.
 */
#include "module/tagging/rework_steps/structure_destination.h"

#include "module/include/hft_table.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"

namespace vlmx {

bool AddStructureDestination(pdf::Document document, pdf::Action action, pdf::Element element) {
  const pdf::Destination target = CallHost(pdf::DocModel::ActionDestination, action);
  // This exit comes before the first write, so the action is still unchanged.
  if (IsNullObject(pdf::Object(target.Value()))) return false;
  int32_t pageIndex = 0;
  pdf::Atom fit = pdf::kInvalidAtom;
  pdf::FixedRect rect;
  pdf::Fixed zoom = 0;
  // The page index goes no further: in the new destination the element says where to go.
  CallHost(pdf::DocModel::DestinationTarget, target, &pageIndex, &fit, &rect, &zoom);
  const pdf::Destination structural =
      CallHost(pdf::DocModel::NewStructureDestination, document, element, fit, &rect, zoom);
  CallHost(pdf::DocModel::SetStructureDestination, action, structural);
  return true;
}

}  // namespace vlmx
