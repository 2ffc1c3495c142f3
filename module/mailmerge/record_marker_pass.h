// After a mail-merge batch is printed: finds the record markers in the pages and records how
// many pages each record took, for the split of the batch PDF.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;

/// What the marker recognition keeps between runs, pages and conversions of the process.
struct RecordMarkerState {
  std::u16string markerText;   ///< Text gathered from marker-font runs.
  int32_t lastMarkerPage = 0;  ///< Page index of the last record marker.
};

/// The process-wide recognition state.
RecordMarkerState& RecordMarkerRecognition();

/// Walks the text runs of every printed page in order and fills g_vRecordPageLengths from the
/// record markers; removes the marker-font runs that only carry digits before a code. A record
/// marker in a page's own content ends the scan of that page. A cancel sets last-error -2.
void ScanRecordMarkerRuns(CConversionContext& context);

/// Looks at run `run` of a text object on page `pageIndex`: true when it is a record marker
/// (`stop` is then set) or a marker-font run to remove.
bool HandleRecordMarkerRun(CConversionContext& context, pdf::ContentObject text, int32_t run, bool& stop,
                           int32_t pageIndex);

}  // namespace vlmx
