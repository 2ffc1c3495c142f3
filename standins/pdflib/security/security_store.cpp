/*
 * Keeps each document's security state in one process-wide map, keyed by serial number and used
 * only under its mutex. A record is handed out for filling, and a copy of it becomes the applied
 * security when it is set.
 */
#include "standins/pdflib/security/security_store.h"

#include <map>
#include <memory>
#include <mutex>

namespace standins::pdflib {
namespace {

struct DocumentSecurity {
  bool standardHandler = false;
  std::unique_ptr<pdf::StandardSecurityRecord> handedOut;
  std::optional<pdf::StandardSecurityRecord> applied;
};

struct Store {
  std::mutex mutex;
  std::map<uint32_t, DocumentSecurity> documents;
};

Store& TheStore() {
  // Never deleted, so the store stays usable while other static objects are destroyed at exit.
  static auto* store = new Store;
  return *store;
}

}  // namespace

bool ChooseSecurityHandler(uint32_t serial, bool standard) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.documents[serial].standardHandler = standard;
  return standard;
}

pdf::StandardSecurityRecord* NewSecurityRecord(uint32_t serial) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  DocumentSecurity& security = store.documents[serial];
  if (!security.standardHandler) return nullptr;
  // Frees the record handed out before, so an earlier pointer for this document becomes invalid.
  security.handedOut = std::make_unique<pdf::StandardSecurityRecord>();
  return security.handedOut.get();
}

void SetSecurityRecord(uint32_t serial, const pdf::StandardSecurityRecord& record) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // Stores a copy: later changes to the caller's record have no effect until it is set again.
  store.documents[serial].applied = record;
}

std::optional<pdf::StandardSecurityRecord> SecurityOf(uint32_t serial) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  const auto found = store.documents.find(serial);
  if (found == store.documents.end()) return std::nullopt;
  return found->second.applied;
}

}  // namespace standins::pdflib
