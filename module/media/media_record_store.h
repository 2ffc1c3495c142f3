// The link-area records that page tagging adds, and the per-page chains of media records that
// the post-print media pass turns into annotations.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "module/marking/media_records.h"

namespace vlmx {

/// Owns the records made during tagging (the links of note references) and chains records of
/// either origin by the 0-based page whose annotations they become.
class MediaRecordStore {
 public:
  /// Adds a record made during tagging.
  MediaAnnotParams& AddTaggingRecord(std::unique_ptr<MediaAnnotParams> record);
  /// The records made during tagging, in order.
  const std::vector<std::unique_ptr<MediaAnnotParams>>& TaggingRecords() const { return tagging_; }
  /// Appends a record to the chain of a page, unless the chain already holds it; false for a
  /// negative page.
  bool RegisterElementSlot(int32_t page, MediaAnnotParams& record);
  /// The first record of a page's chain, or null.
  MediaAnnotParams* FirstOnPage(int32_t page) const;
  /// The number of page chains (pages up to the last one registered).
  int32_t PageListCount() const { return static_cast<int32_t>(pageLists_.size()); }
  /// Whether any record is registered on a page.
  bool HasPageEntries() const;

 private:
  std::vector<std::unique_ptr<MediaAnnotParams>> tagging_;
  std::vector<MediaAnnotParams*> pageLists_;
};

}  // namespace vlmx
