#include "module/media/media_record_store.h"

#include <algorithm>

namespace vlmx {

MediaAnnotParams& MediaRecordStore::AddMarkedRecord(std::unique_ptr<MediaAnnotParams> record) {
  const auto place = std::upper_bound(marked_.begin(), marked_.end(), record->id,
                                      [](int32_t id, const auto& other) { return id < other->id; });
  return **marked_.insert(place, std::move(record));
}

MediaAnnotParams& MediaRecordStore::AddTaggingRecord(std::unique_ptr<MediaAnnotParams> record) {
  tagging_.push_back(std::move(record));
  return *tagging_.back();
}

MediaAnnotParams* MediaRecordStore::FindMediaObject(int32_t id) const {
  if (id == 0) return nullptr;
  const auto found = std::lower_bound(marked_.begin(), marked_.end(), id,
                                      [](const auto& record, int32_t wanted) { return record->id < wanted; });
  return found != marked_.end() && (*found)->id == id ? found->get() : nullptr;
}

void MediaRecordStore::RegisterElementSlot(int32_t page, MediaAnnotParams& record) {
  if (page < 0) return;
  if (static_cast<size_t>(page) >= pageLists_.size())
    pageLists_.resize(static_cast<size_t>(page) + 1, nullptr);
  MediaAnnotParams** link = &pageLists_[static_cast<size_t>(page)];
  // A record already in the chain stays where it is: appending it again would close a loop.
  while (*link != nullptr) {
    if (*link == &record) return;
    link = &(*link)->next;
  }
  record.next = nullptr;
  *link = &record;
}

MediaAnnotParams* MediaRecordStore::FirstOnPage(int32_t page) const {
  return page >= 0 && static_cast<size_t>(page) < pageLists_.size() ? pageLists_[static_cast<size_t>(page)]
                                                                    : nullptr;
}

bool MediaRecordStore::HasPageEntries() const {
  return std::any_of(pageLists_.begin(), pageLists_.end(), [](const auto* head) { return head != nullptr; });
}

}  // namespace vlmx
