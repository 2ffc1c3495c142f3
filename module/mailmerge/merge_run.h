// The state of one mail-merge export, from its checks through its batches to its clean-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module/mailmerge/merge_addin.h"
#include "module/mailmerge/merge_record_scan.h"
#include "platform/addin/conversion_options.h"
#include "platform/com/ptr.h"
#include "platform/word/application.h"
#include "platform/word/document.h"

namespace vlmx {

/// Records Word merges at a time: each batch is one conversion.
inline constexpr int32_t kRecordsPerBatch = 50;

/// One export call's state; nothing of it outlives the call.
struct MergeRun {
  com::IDispatch* applicationObject = nullptr;
  word::Application application;
  com::Ptr<addin::IConversionOptions> options;
  MergeAddin addin;
  std::u16string mainDocument;  ///< Full name of the main document.
  bool mainSavedAtStart = true;
  int32_t rememberedRecord = 0;
  int32_t lastRecordNumber = 0;
  int32_t firstRecord = 0;
  int32_t lastRecord = 0;
  bool currentRecordOnly = false;
  int32_t emailField = -1;  ///< Position from 1 of the e-mail field; -1 until found.
  std::u16string mailText1, mailText2;
  MergeRecordLists lists;
  std::vector<std::u16string> mailMergePDFFiles;
  std::u16string outputPlace;
  std::u16string baseName;                   ///< Of the last batch.
  std::optional<word::Document> openMerged;  ///< A merged document not closed yet.
  /// Its full name once saved: the conversion may close it and open its file again.
  std::u16string mergedFullName;
  bool mailStarted = false;
  int32_t result = -1;
};

/// The checks and choices made before the status dialog opens: the add-in, the main document,
/// its record count, the merge dialog, the record range and the e-mail field. 0 to go on, else
/// the export's result.
int32_t PrepareMerge(MergeRun& run);

/// The work with the status dialog open: record scan, output place, batches, mails. The result.
int32_t RunMergeBatches(MergeRun& run);

/// Whatever exit the work took: deletes what must not stay, closes the dialog, takes the marker
/// out of the main document and puts its active record and saved state back.
void CleanUpMerge(MergeRun& run);

/// Closes a merged document still open, without saving it: it was saved to its temporary file
/// already, or is given up after a cancel.
void CloseMergedDocument(MergeRun& run);

/// Opens the status dialog for the merge (created when none is held).
void OpenMergeStatusDialog(const MergeRun& run);

}  // namespace vlmx
