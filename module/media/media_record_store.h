// The media records of one request and the per-page chains the annotation pass walks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "module/media/media_annot_params.h"

namespace vlmx {

/// Owns the marking's media records and the link-area records that page tagging adds, and
/// chains records by the page whose annotations they become.
class MediaRecordStore {
 public:
  /// Adds a record of the marking; the records are kept sorted by id.
  MediaAnnotParams& AddMarkedRecord(std::unique_ptr<MediaAnnotParams> record);
  /// Adds a record made during tagging (the link of a note reference).
  MediaAnnotParams& AddTaggingRecord(std::unique_ptr<MediaAnnotParams> record);
  /// The marking's record of an id, or null; id 0 finds none.
  MediaAnnotParams* FindMediaObject(int32_t id) const;
  /// Appends a record to the chain of a 0-based page, unless the chain already holds it.
  void RegisterElementSlot(int32_t page, MediaAnnotParams& record);
  /// The first record of a page's chain, or null.
  MediaAnnotParams* FirstOnPage(int32_t page) const;
  /// The number of page chains (pages up to the last one registered).
  int32_t PageListCount() const { return static_cast<int32_t>(pageLists_.size()); }
  /// Whether any record is registered on a page.
  bool HasPageEntries() const;
  /// The marking's records in id order.
  const std::vector<std::unique_ptr<MediaAnnotParams>>& MarkedRecords() const { return marked_; }

 private:
  std::vector<std::unique_ptr<MediaAnnotParams>> marked_;
  std::vector<std::unique_ptr<MediaAnnotParams>> tagging_;
  std::vector<MediaAnnotParams*> pageLists_;
};

}  // namespace vlmx
