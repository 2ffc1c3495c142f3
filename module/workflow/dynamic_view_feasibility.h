// Whether the request's settings allow a dynamic view at all, and what the document holds.
#pragma once

namespace vlmx {

/// True when the settings rule the dynamic view out: the option is off, a conformance level is
/// asked for, or the job options are not one of the four standard files.
bool IsDynamicPDFNotPossible();

/// Counts the document's tables, shapes, tables of contents and notes into the usage-event
/// counters, when usage events are collected.
void CollectUsageDocumentCounts();

}  // namespace vlmx
