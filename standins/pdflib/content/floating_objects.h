// Page objects made without a document (a new text object, path, container or content) live in
// a document of their own until they first meet a real one: then they move into it, with what
// they hold, and their handles name the moved objects from then on.
#pragma once

#include <cstdint>
#include <optional>

#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

class Document;

/// The document that holds the objects that were made without one; it is never closed.
Document& FloatingDocument();
/// Whether a document is the floating one.
bool IsFloating(const Document& document);

/// Where a floating object or content went: the serial of its document and its new number.
struct Forwarding {
  uint32_t serial = 0;
  uint32_t id = 0;
};
std::optional<Forwarding> ForwardedObject(PageObjectId object);
std::optional<Forwarding> ForwardedContent(ContentId content);

/// Moves a floating object into `target`, with the content it holds; returns its new number.
PageObjectId AdoptObject(Document& target, PageObjectId object);
/// Moves a floating content and its objects into `target`; returns its new number.
ContentId AdoptContent(Document& target, ContentId content);

}  // namespace standins::pdflib
