#include "module/detectors/group_placement.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

GroupPlacement::~GroupPlacement() {
  if (placed_ || !holdsKids_ || parent_.IsNone()) return;
  TryHostStep("GroupPlacement", [&] { Place(); });
}

void GroupPlacement::Place() {
  if (placed_ || parent_.IsNone()) return;
  placed_ = true;
  CallHost(pdf::StructWrite::InsertKid, parent_, group_, index_);
}

}  // namespace vlmx
