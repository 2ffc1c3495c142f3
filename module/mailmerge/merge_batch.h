// One batch of a mail merge: Word merges its records into a new document, which is saved as a
// temporary Word file, converted once and cut into one PDF per record.
#pragma once

#include <cstdint>
#include <string>

#include "module/mailmerge/merge_run.h"

namespace vlmx {

/// The records of one batch and the files it goes through.
struct MergeBatch {
  int32_t first = 0;
  int32_t last = 0;
  double barStep = 0;  ///< The bar's move before the batch and again after its split.
  std::u16string wordFile;
  std::u16string pdf;  ///< Empty in the one-PDF mode: the conversion writes the chosen file.
};

/// What RunBatch gives for a batch Word made nothing of.
inline constexpr int32_t kBatchSkipped = 1;

/// Merges, converts and splits one batch: 0 when done, kBatchSkipped when Word made no
/// document of it, else the export's result.
int32_t RunBatch(MergeRun& run, MergeBatch& batch);

/// Whether the whole range becomes one PDF (delivery mode 0).
bool IsOnePdfMode(const MergeRun& run);

/// The status text while batches are merged and converted.
void ShowBatchStatus(const MergeRun& run);

}  // namespace vlmx
