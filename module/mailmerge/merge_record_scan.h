// The pass over the chosen records before any is converted: it stops at the first blank record
// or empty address and collects the record numbers and, for mailing, the addresses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/mailmerge/merge_addin.h"
#include "platform/word/application.h"

namespace vlmx {

/// What the scan collects, one entry per record in record order.
struct MergeRecordLists {
  std::vector<std::u16string> addresses;  ///< Only in the mail delivery modes.
  std::vector<int32_t> records;           ///< Only when an e-mail field is mapped.
};

/// Steps the active record from `first` to `last` with screen updating off. 1 when every
/// record was visited; 0 when it stopped early (cancel, blank record, empty address, a failing
/// call), with the lists holding what was collected before. `emailField` is the field's
/// position from 1; 0 or less when none is mapped.
int32_t ScanMergeRecords(MergeRecordLists& lists, int32_t emailField, int32_t first, int32_t last,
                         const word::Application& application, const MergeAddin& addin);

}  // namespace vlmx
