/*
 * Collects page objects in pending pairs, a content inside a marked-content container, and later
 * flushes each pair into the page and the structure tree. A pair is opened, filled through
 * whichever content is active, then attached, inserted and released. The listener holds the pairs
 * and m_topIndex, the page position that moves on with each insertion.
 */
#include "module/tagging/pages/pending_containers.h"

#include "module/include/hft_table.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/page_tagging_state.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

constexpr bool kNoPropertyList = false;

void ReleaseHeld(pdf::ContentObject& object) {
  if (!object.IsNone()) CallHost(pdf::PageEditRead::Release, object);
  object = pdf::ContentObject();
}

// A run copied after a flush must start a text object in the new pending content, not grow the
// one that now belongs to the element just flushed.
void DropPendingText(CCallbackHandler& listener) { ReleaseHeld(listener.m_pendingText); }

// Returns whether the container was inserted into the page.
bool FlushInto(CCallbackHandler& listener, pdf::Element element, int32_t position,
               pdf::ContentObject& container, pdf::Content& content) {
  bool inserted = false;
  if (!content.IsNone()) {
    DropPendingText(listener);
    if (CallHost(pdf::PageEditRead::ObjectCount, content) > 0) {
      // Without an element the container still goes into the page, only with no link to the
      // structure.
      if (!element.IsNone())
        CallHost(pdf::StructWrite::InsertMarkedContentKid, element, listener.m_pageDictionary, container,
                 position);
      // The object goes in after m_topIndex, so stepping the index keeps flushed containers in
      // order: from 4, the first lands at 5 and the next at 6.
      CallHost(pdf::PageEditWrite::InsertObject, listener.m_pageContent, listener.m_topIndex, container);
      ++listener.m_topIndex;
      inserted = true;
    }
  }
  ReleaseHeld(content);
  ReleaseHeld(container);
  return inserted;
}

}  // namespace

void FlushPendingContainer(CCallbackHandler& listener, pdf::Element element, pdf::ContentObject& container,
                           pdf::Content& content) {
  FlushInto(listener, element, pdf::kInsertLast, container, content);
}

void FlushOuterContainer(CCallbackHandler& listener, PageTaggingState& state) {
  // A kid inserted after position 2 sits at 3, so the place moves to 3 for the next item;
  // kInsertLast is a marker, not a position, and must not be counted up.
  if (FlushInto(listener, state.place.parent, state.place.after, listener.m_outerContainer,
                listener.m_outerContent) &&
      state.place.after != pdf::kInsertLast)
    ++state.place.after;
}

void FlushInnerContainer(CCallbackHandler& listener) {
  // With no open inline element the inner pair stays as it is, neither inserted nor released.
  if (listener.m_elementPath.empty()) return;
  FlushPendingContainer(listener, listener.m_elementPath.back(), listener.m_innerContainer,
                        listener.m_innerContent);
}

void OpenPendingPair(pdf::Atom tag, pdf::ContentObject& container, pdf::Content& content) {
  content = CallHost(pdf::PageEditWrite::NewContent);
  container = CallHost(pdf::PageEditWrite::NewContainer, tag, pdf::Object(), kNoPropertyList);
  CallHost(pdf::PageEditWrite::SetContainerContent, container, content);
}

pdf::Content ActivePendingContent(const CCallbackHandler& listener) {
  return !listener.m_innerContent.IsNone() ? listener.m_innerContent : listener.m_outerContent;
}

}  // namespace vlmx
