// Cutting a batch PDF into one PDF per record, by the page lengths the record markers gave.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/mailmerge/merge_addin.h"

namespace vlmx {

/// The records of one batch and where their files go.
struct BatchSplit {
  std::u16string batchPdf;
  int32_t firstRecord = 0;
  int32_t lastRecord = 0;
  std::u16string outputPlace;  ///< A folder; the files go into it after a backslash.
  std::u16string baseName;
};

/// The file of record `position` (from 1) of a batch: place\base + first + last + position + ".pdf".
std::u16string RecordPdfPath(const BatchSplit& batch, int32_t position);

/// Writes one PDF per record of the batch, appending each path to `files` before it is saved,
/// then deletes the batch PDF. False after the failure box (the merge then ends with -1): the
/// batch PDF cannot be opened, it holds no record marker (the batch PDF is deleted), a host
/// error, or a cancel.
bool SplitBatchPdf(const MergeAddin& addin, const BatchSplit& batch, std::vector<std::u16string>& files);

}  // namespace vlmx
