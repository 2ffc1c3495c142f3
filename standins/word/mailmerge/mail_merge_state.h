// What a main document keeps of its mail merge: the attached data source and the record choices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/services/csv/csv_reader.h"

namespace standins::word {

/// WdMailMergeDefaultRecord: the last record of the data source.
inline constexpr int32_t kDefaultLastRecord = -16;

/// The merge state of one document; a document without a data source has none attached.
struct MailMergeState {
  /// The data source, once OpenDataSource attached one.
  std::optional<services::CsvTable> data;
  std::u16string dataSourceName;
  /// The record that DataFields reads, from 1; 0 while the source holds no records.
  int32_t activeRecord = 0;
  int32_t firstRecord = 1;
  int32_t lastRecord = kDefaultLastRecord;
  int32_t destination = 0;
  bool suppressBlankLines = false;
  /// WdMailMergeMainDocType of an attached document (form letters unless set).
  int32_t mainDocumentType = 0;

  int32_t RecordCount() const { return data ? static_cast<int32_t>(data->records.size()) : 0; }
  /// The value of field `index` (from 0) in the active record; empty without one.
  std::u16string ActiveValue(size_t index) const;
};

}  // namespace standins::word
