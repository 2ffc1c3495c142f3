/*
 * Sorts a section's blocks by type: a chart is registered and proposed, and its special result
 * tells the walk to pass over it, while other blocks are recorded for the detectors.
 */
#include "module/tagging/rework/dynamic_view_block.h"

#include "module/detectors/detector_setup.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/shape_registration.h"

namespace vlmx {

com::HRESULT ProcessDynamicViewBlock(TaggingContext& context, pdf::Element element, pdf::Element parent,
                                     int32_t index, pdf::Atom type) {
  HostFrame frame;
  if (type == GetChartAtom()) {
    RegisterShapeElement(context, element, type);
    ProposeChart(context, element, parent, index);
    return kChartNotWalked;
  }
  RecordElementForDetectors(context, element, index);
  return com::S_OK;
}

}  // namespace vlmx
