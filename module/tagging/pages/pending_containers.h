// The pending marked-content containers that collect page objects after an inline element.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class CCallbackHandler;
struct PageTaggingState;

/// Attaches a pending container that received objects to an element (after its last kid) and
/// inserts it into the page content after the walked container; an empty one is dropped. The
/// pair is none afterwards, and so is the pending text object that fed it.
void FlushPendingContainer(CCallbackHandler& listener, pdf::Element element, pdf::ContentObject& container,
                           pdf::Content& content);

/// Flushes the outer pair into the walked container's structure parent, at the container's place.
void FlushOuterContainer(CCallbackHandler& listener, PageTaggingState& state);

/// Flushes the inner pair into the innermost element of the path, when there is one.
void FlushInnerContainer(CCallbackHandler& listener);

/// Makes a new empty content inside a new container with a tag, as a pending pair.
void OpenPendingPair(pdf::Atom tag, pdf::ContentObject& container, pdf::Content& content);

/// The content that page objects move into now: the inner one, else the outer one, else none.
pdf::Content ActivePendingContent(const CCallbackHandler& listener);

}  // namespace vlmx
