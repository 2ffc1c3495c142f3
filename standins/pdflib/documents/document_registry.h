// The open documents of the process, by serial number, and the resolution of handles to them.
#pragma once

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
/// The open document of a serial; raises kClosedDocument when it was closed or never existed.
Document& DocumentOf(uint32_t serial);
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
