// Mailing each record's PDF to the record's address through the add-in, after every batch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/mailmerge/merge_addin.h"
#include "module/mailmerge/merge_record_scan.h"
#include "platform/word/application.h"

namespace vlmx {

/// What the mail step sends: entry m of the files goes to address m.
struct MergeMailJob {
  const MergeRecordLists* lists = nullptr;
  std::vector<std::u16string>* files = nullptr;
  std::u16string baseName;  ///< The attachment's name, + ".pdf".
  std::u16string mailText1;
  std::u16string mailText2;
  int32_t firstRecord = 0;  ///< The whole range, for the progress.
  int32_t lastRecord = 0;
  std::u16string mainDocument;  ///< Full name of the main document.
};

/// Sends one mail per record; 0 when done (failed mails the user chose to pass over included),
/// -1 when it ended early. `mailStarted` tells whether the add-in's mail step was started, so
/// that the clean-up ends it. In delivery mode 3 each PDF is deleted once its mail is done.
int32_t MailRecordPdfs(const word::Application& application, const MergeAddin& addin, const MergeMailJob& job,
                       bool& mailStarted);

}  // namespace vlmx
