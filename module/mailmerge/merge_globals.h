// The process-wide state of a mail merge: the page lengths of the records of the batch being
// converted, and the merge's status dialog. Word's thread only; one merge at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// The pages of each record of the batch PDF, as the record-marker pass finds them: -1 after a
/// single marker, else the page counts of every record but the last. Emptied before each batch.
extern std::vector<int32_t> g_vRecordPageLengths;

/// The status dialog of the running merge; null outside one.
extern com::Ptr<com::IDispatch> g_spMailMergeStatusDlg;

}  // namespace vlmx
