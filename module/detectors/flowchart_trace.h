// The flowchart detector's trace: with the feature flag "EnableFlowchartTest" on, the module log
// tells what each page offered the detector and what became of each cluster of shapes, so that
// its thresholds can be tried out on real documents.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vlmx {

/// Logs the shapes and texts that a page offered (0-based page).
void TraceFlowchartPage(uint32_t page, size_t shapes, size_t texts);

/// Logs a cluster of linked shapes, its share of the page and whether it became a flowchart.
void TraceFlowchartCluster(uint32_t page, size_t shapes, double coverage, bool accepted);

}  // namespace vlmx
