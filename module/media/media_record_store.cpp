/*
 * Keeps tagging records alive and links records into one chain per page, in registration order,
 * through a pointer inside each record. The chains own nothing, so a registered record must
 * outlive its use there.
 */
#include "module/media/media_record_store.h"

#include <algorithm>

namespace vlmx {

// The record sits on the heap, so the returned reference stays valid when the vector grows.
MediaAnnotParams& MediaRecordStore::AddTaggingRecord(std::unique_ptr<MediaAnnotParams> record) {
  tagging_.push_back(std::move(record));
  return *tagging_.back();
}

bool MediaRecordStore::RegisterElementSlot(int32_t page, MediaAnnotParams& record) {
  if (page < 0) return false;
  if (static_cast<size_t>(page) >= pageLists_.size())
    pageLists_.resize(static_cast<size_t>(page) + 1, nullptr);
  // Taken after the resize, which may move the heads. Walking by link address lets an empty chain
  // and a tail share one append.
  MediaAnnotParams** link = &pageLists_[static_cast<size_t>(page)];
  // A record already in the chain stays where it is: appending it again would close a loop.
  while (*link != nullptr) {
    if (*link == &record) return true;
    link = &(*link)->nextDeferred;
  }
  record.nextDeferred = nullptr;
  *link = &record;
  return true;
}

MediaAnnotParams* MediaRecordStore::FirstOnPage(int32_t page) const {
  return page >= 0 && static_cast<size_t>(page) < pageLists_.size() ? pageLists_[static_cast<size_t>(page)]
                                                                    : nullptr;
}

bool MediaRecordStore::HasPageEntries() const {
  return std::any_of(pageLists_.begin(), pageLists_.end(), [](const auto* head) { return head != nullptr; });
}

}  // namespace vlmx
