// Objects that hold data cached from the broker and must let go of it when the broker asks the
// module to purge, and the list the client keeps of them.
#pragma once

#include "module/hostlib/broker/linked_list.h"

namespace vlmx::ZNR_NT_NMT {

class CacheClientList;

/// Cached broker data of one kind: linked into its list while it lives.
class CacheClient : public ListLinks<CacheClient> {
 public:
  explicit CacheClient(CacheClientList& list);
  virtual ~CacheClient();
  CacheClient(const CacheClient&) = delete;
  CacheClient& operator=(const CacheClient&) = delete;

  /// Lets go of what the object caches.
  virtual void Purge() = 0;

 private:
  CacheClientList* list_;
};

/// The cache clients.
class CacheClientList : public LinkedList<CacheClient> {
 public:
  /// Asks every client, in list order, to purge itself.
  void PurgeAll();
};

}  // namespace vlmx::ZNR_NT_NMT
