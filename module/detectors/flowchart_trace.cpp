#include "module/detectors/flowchart_trace.h"

#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/logging/module_log_format.h"

namespace vlmx {

namespace {

bool TraceOn() {
  static CachedFeatureFlag flag{flags::EnableFlowchartTest};
  return flag.Enabled();
}

}  // namespace

void TraceFlowchartPage(uint32_t page, size_t shapes, size_t texts) {
  if (TraceOn()) LogModuleLineFormat("FlowchartTest: page {}: {} shapes, {} texts", page, shapes, texts);
}

void TraceFlowchartCluster(uint32_t page, size_t shapes, double coverage, bool accepted) {
  if (!TraceOn()) return;
  LogModuleLineFormat("FlowchartTest: page {}: cluster of {} shapes covering {:.1f}%: {}", page, shapes,
                      coverage, accepted ? "flowchart" : "not a flowchart");
}

}  // namespace vlmx
