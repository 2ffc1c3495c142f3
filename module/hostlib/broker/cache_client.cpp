#include "module/hostlib/broker/cache_client.h"

namespace vlmx::ZNR_NT_NMT {

CacheClient::CacheClient(CacheClientList& list) : list_(&list) { list.LinkAtHead(*this); }

CacheClient::~CacheClient() { list_->Unlink(*this); }

void CacheClientList::PurgeAll() {
  for (CacheClient* client = head_; client != nullptr; client = client->next_) client->Purge();
}

void CacheClientList::LinkAtHead(CacheClient& client) {
  client.next_ = head_;
  if (head_ != nullptr) head_->previous_ = &client;
  head_ = &client;
  ++count_;
}

void CacheClientList::Unlink(CacheClient& client) {
  if (client.previous_ != nullptr) client.previous_->next_ = client.next_;
  if (client.next_ != nullptr) client.next_->previous_ = client.previous_;
  if (head_ == &client) head_ = client.next_;
  client.next_ = client.previous_ = nullptr;
  --count_;
}

}  // namespace vlmx::ZNR_NT_NMT
