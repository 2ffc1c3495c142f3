/*
 * Owns the open documents in one map by serial, and turns handles into a document and a node.
 * DocumentOf answers from a thread's last lookup while documentCloses stands still, and otherwise
 * comes to LookUpDocument. Whatever removes or replaces a document must therefore raise that
 * count. The lock guards the map, not the documents: a returned Document& lasts only until its
 * document is closed.
 */
#include "standins/pdflib/documents/document_registry.h"

#include <atomic>
#include <map>
#include <mutex>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

struct Registry {
  // Guards both fields below.
  std::mutex lock;
  uint32_t lastSerial = 0;
  std::map<uint32_t, std::unique_ptr<Document>> open;
};

Registry& TheRegistry() {
  // Never deleted, so it can still be used while other statics are destroyed at the process's
  // exit.
  static auto* registry = new Registry;
  return *registry;
}

/// Serials fit in the 24 bits that a handle gives them.
constexpr uint32_t kMaxSerial = 0xFFFFFF;

// The release pairs with the acquire loads in DocumentOf and LookUpDocument.
void CountClose() { detail::documentCloses.fetch_add(1, std::memory_order_release); }

}  // namespace

namespace detail {

constinit std::atomic<uint64_t> documentCloses{0};
constinit thread_local LastLookUp lastLookUp;

Document& LookUpDocument(uint32_t serial) {
  Registry& registry = TheRegistry();
  // Read before the search: a close in between leaves the remembered count too old, which costs
  // one more lookup. A count read after unlocking could already include the close of this very
  // document, and the remembered pointer would dangle.
  const uint64_t closes = documentCloses.load(std::memory_order_acquire);
  std::lock_guard guard(registry.lock);
  auto found = registry.open.find(serial);
  if (found == registry.open.end()) Raise(ErrorCode::kClosedDocument, "document is not open");
  lastLookUp = {serial, closes, found->second.get()};
  return *found->second;
}

}  // namespace detail

uint32_t NextDocumentSerial() {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  // Raises rather than wrapping round, which would reuse serials. The first one given is 1.
  if (registry.lastSerial == kMaxSerial) Raise(ErrorCode::kGeneral, "too many documents opened");
  return ++registry.lastSerial;
}

Document& RegisterDocument(std::unique_ptr<Document> document) {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  // Still valid after the move below, which passes on ownership and leaves the document where it
  // is.
  Document& kept = *document;
  std::unique_ptr<Document>& slot = registry.open[document->Serial()];
  if (slot) CountClose();  // the old one goes
  slot = std::move(document);
  return kept;
}

Document& CreateDocument() { return RegisterDocument(std::make_unique<Document>(NextDocumentSerial())); }

Document& OpenDocumentFile(const std::string& path, const std::function<bool(std::string&)>& prompt) {
  // The serial is taken first, so a failed open uses one up. The prompt runs without the
  // registry's lock.
  return RegisterDocument(Document::Open(NextDocumentSerial(), path, prompt));
}

void CloseDocument(uint32_t serial) {
  // Declared outside the locked block, so the document is destroyed after the lock is released and
  // other threads need not wait for it.
  std::unique_ptr<Document> closing;
  Registry& registry = TheRegistry();
  {
    std::lock_guard guard(registry.lock);
    auto found = registry.open.find(serial);
    if (found == registry.open.end()) Raise(ErrorCode::kClosedDocument, "close: document is not open");
    closing = std::move(found->second);
    registry.open.erase(found);
    CountClose();
  }
}

void CloseAllDocuments() {
  std::map<uint32_t, std::unique_ptr<Document>> closing;
  Registry& registry = TheRegistry();
  {
    std::lock_guard guard(registry.lock);
    // Empties the registry in one step; the documents themselves go when `closing` does, with the
    // lock released.
    closing.swap(registry.open);
    CountClose();
  }
}

size_t OpenDocumentCount() {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  return registry.open.size();
}

uint64_t ObjectHandle(const Document& document, NodeId node) {
  return node == kNullNode ? 0 : MakeHandle(document.Serial(), HandleSpace::kObject, node);
}

ObjectRef ResolveObject(uint64_t handle) {
  if (handle == 0) return {};
  const HandleParts parts = SplitHandle(handle);
  if (parts.space != HandleSpace::kObject) Raise(ErrorCode::kWrongType, "object handle expected");
  Document& document = DocumentOf(parts.serial);
  // A handle is a bare number from the caller, so its index is checked against the store.
  if (parts.index >= document.Objects().Size()) Raise(ErrorCode::kBadArgument, "unknown object handle");
  return {&document, parts.index};
}

NodeId NodeIn(const Document& document, uint64_t handle) {
  const ObjectRef ref = ResolveObject(handle);
  // Handle 0 resolves to no document, so it passes here and gives kNullNode.
  if (ref.document != nullptr && ref.document != &document) {
    Raise(ErrorCode::kBadArgument, "object of another document");
  }
  return ref.node;
}

}  // namespace standins::pdflib
