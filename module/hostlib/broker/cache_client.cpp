#include "module/hostlib/broker/cache_client.h"

namespace vlmx::ZNR_NT_NMT {

CacheClient::CacheClient(CacheClientList& list) : list_(&list) { list.LinkAtHead(*this); }

CacheClient::~CacheClient() { list_->Unlink(*this); }

void CacheClientList::PurgeAll() {
  for (CacheClient* client = Head(); client != nullptr; client = client->Next()) client->Purge();
}

}  // namespace vlmx::ZNR_NT_NMT
