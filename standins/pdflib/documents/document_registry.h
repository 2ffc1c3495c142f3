// The open documents of the process, by serial number, and the resolution of handles to them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// Makes and keeps open a new empty document.
Document& CreateDocument();
/// Opens and keeps open a file; raises as Document::Open does.
Document& OpenDocumentFile(const std::string& path, const std::function<bool(std::string&)>& prompt);

/// A fresh serial number for a new or opened document; never reused in the process.
uint32_t NextDocumentSerial();
/// Keeps a document open; returns it.
Document& RegisterDocument(std::unique_ptr<Document> document);
namespace detail {

/// Counts the closes, so that a thread's last lookup is known to be still open while the count
/// has not moved.
extern std::atomic<uint64_t> documentCloses;

/// The document that this thread looked up last: every handle resolves its document, mostly
/// the same one again, and serials are never reused.
struct LastLookUp {
  uint32_t serial = 0;
  uint64_t closes = 0;
  Document* document = nullptr;
};
extern constinit thread_local LastLookUp lastLookUp;

/// The open document of a serial, from the registry; remembered as this thread's last lookup.
Document& LookUpDocument(uint32_t serial);

}  // namespace detail

/// The open document of a serial; raises kClosedDocument when it was closed or never existed.
/// Inline, as handles are resolved on every call into the library: a repeated lookup costs a
/// compare.
inline Document& DocumentOf(uint32_t serial) {
  const detail::LastLookUp& last = detail::lastLookUp;
  if (last.document != nullptr && last.serial == serial &&
      last.closes == detail::documentCloses.load(std::memory_order_acquire)) {
    return *last.document;
  }
  return detail::LookUpDocument(serial);
}
/// Closes a document; raises kClosedDocument when it is not open.
void CloseDocument(uint32_t serial);
/// Closes every document, as the library's shutdown does.
void CloseAllDocuments();
/// The number of open documents.
size_t OpenDocumentCount();

/// A resolved object handle: the document (none for the null object) and the node.
struct ObjectRef {
  Document* document = nullptr;
  NodeId node = kNullNode;
};

/// The handle of a node of a document; 0 for the null object.
uint64_t ObjectHandle(const Document& document, NodeId node);
/// Resolves an object handle; raises kClosedDocument, or kWrongType for a handle of another kind.
ObjectRef ResolveObject(uint64_t handle);
/// Resolves an object handle that must belong to `document` (the null object passes).
NodeId NodeIn(const Document& document, uint64_t handle);

}  // namespace standins::pdflib
