// Objects that hold data cached from the broker and must let go of it when the broker asks the
// module to purge, and the list the client keeps of them.
#pragma once

#include <cstdint>

namespace vlmx::ZNR_NT_NMT {

class CacheClientList;

/// Cached broker data of one kind: linked into its list while it lives.
class CacheClient {
 public:
  explicit CacheClient(CacheClientList& list);
  virtual ~CacheClient();
  CacheClient(const CacheClient&) = delete;
  CacheClient& operator=(const CacheClient&) = delete;

  /// Lets go of what the object caches.
  virtual void Purge() = 0;

 private:
  friend class CacheClientList;

  CacheClient* next_ = nullptr;
  CacheClient* previous_ = nullptr;
  CacheClientList* list_;
};

/// The cache clients: a doubly linked list with a count.
class CacheClientList {
 public:
  bool Empty() const { return head_ == nullptr; }
  int32_t Count() const { return count_; }
  /// Asks every client, in list order, to purge itself.
  void PurgeAll();

 private:
  friend class CacheClient;
  void LinkAtHead(CacheClient& client);
  void Unlink(CacheClient& client);

  CacheClient* head_ = nullptr;
  int32_t count_ = 0;
};

}  // namespace vlmx::ZNR_NT_NMT
