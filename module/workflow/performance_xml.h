// The XML timing record of one conversion, kept in "VellumixPerf" under the temporary folder.
#pragma once

#include <cstdint>

namespace vlmx {

/// Writes "<document name>.xml" into the temporary folder's "VellumixPerf" (replacing an older
/// record of the same document): the document's name, type and size in KB, the milliseconds
/// since `startTicks` and the PDF's size in KB. Fails silently.
void WritePerformanceXml(uint32_t startTicks, uint32_t pdfSizeLow);

}  // namespace vlmx
