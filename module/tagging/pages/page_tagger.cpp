/*
 * Walks the objects of a page's content, turning marker runs into structure and moving objects
 * into pending containers while inline elements are open. Text goes run by run to
 * MapInlineRunCode, artifacts go to the pagination marker, and a top-level container is entered by
 * calling TagPageContent again on its content. Since objects are removed and inserted during the
 * walk, every step has to keep the index and count in Walk true to the content. The tagging state
 * and the listener's element path describe the container being walked, and each completed walk
 * flushes what is pending and clears the path.
 */
#include "module/tagging/pages/page_tagger.h"

#include <algorithm>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/header_footer_tagging.h"
#include "module/tagging/pages/container_parent.h"
#include "module/tagging/pages/inline_run_mapper.h"
#include "module/tagging/pages/pagination_artifact_marker.h"
#include "module/tagging/pages/pending_containers.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/error_codes.h"

namespace vlmx {

namespace {

constexpr int32_t kWalkFailed = static_cast<int32_t>(0x80004005);  // E_FAIL

bool IsDynamicCreation() {
  return g_pConversionContext != nullptr && IsDynamicPDFCreationActive(*g_pConversionContext);
}

int32_t ObjectCount(pdf::Content content) { return CallHost(pdf::PageEditRead::ObjectCount, content); }

void RemoveObjectAt(pdf::Content content, int32_t index) {
  CallHost(pdf::PageEditWrite::RemoveObject, content, index);
}

}  // namespace

// Either pointer may be null: without a pagination marker artifacts are passed over, and without
// sources the markers that need them record nothing or use a fallback type.
PageTagger::PageTagger(IInlineRunSources* sources, IPaginationArtifactMarker* pagination)
    : state_(sources), pagination_(pagination) {}

int32_t PageTagger::TagPageContent(CCallbackHandler& listener, pdf::Content content, bool markerRunsPresent) {
  Walk walk{content, markerRunsPresent, 0, 0};
  const bool finished = TryHostStep("TagPageContent", [&] {
    // Reset only for the page itself. The nested call for a container must keep the state that
    // EnterContainer has just set up for it.
    if (content == listener.m_pageContent) {
      state_.ancestors.clear();
      state_.previousTop = state_.top = state_.markedContentParent = pdf::Element();
    }
    walk.count = ObjectCount(content);
    WalkContent(listener, walk);
    FinishWalk(listener);
  });
  return finished ? 0 : kWalkFailed;
}

void PageTagger::WalkContent(CCallbackHandler& listener, Walk& walk) {
  while (walk.index < walk.count) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, walk.content, walk.index);
    const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
    if (kind == pdf::ContentKind::Text) {
      TagTextObject(listener, walk, object);
    } else if (kind == pdf::ContentKind::Container) {
      if (CallHost(pdf::PageEditRead::ContainerTag, object) == GetArtifactAtom()) {
        // A false result ends the walk early but not as a failure: the remaining objects stay as
        // they are, and FinishWalk still runs.
        if (!TagArtifact(listener, walk, object)) return;
      } else if (walk.content != listener.m_pageContent) {
        ++walk.index;  // containers inside a container are not walked
      } else {
        TagTopLevelContainer(listener, walk, object);
      }
    } else {
      MoveToPendingContent(listener, walk, object);
    }
  }
}

void PageTagger::TagTextObject(CCallbackHandler& listener, Walk& walk, pdf::ContentObject text) {
  // On the dynamic route, text directly on a page without marker runs is left untouched.
  // Containers pass true for their content, so their text is mapped on either route.
  if (IsDynamicCreation() && !walk.markerRunsPresent) {
    ++walk.index;
    return;
  }
  listener.m_pendingText = pdf::ContentObject();
  int32_t runs = CallHost(pdf::PageEditRead::RunCount, text);
  for (int32_t run = 0; run < runs;) {
    if (MapInlineRunCode(listener, state_, text, run)) {
      // The next run moves into the freed index, so the index stays and only the count drops;
      // advancing as well would skip a run.
      CallHost(pdf::PageEditWrite::RemoveRuns, text, pdf::kByRun, run, 1);
      --runs;
    } else {
      ++run;
    }
  }
  // Gives back the reference from creating the text object; the content it was inserted into keeps
  // it alive. The reset that follows makes the next text object start a pending text of its own.
  if (!listener.m_pendingText.IsNone()) CallHost(pdf::PageEditRead::Release, listener.m_pendingText);
  listener.m_pendingText = pdf::ContentObject();
  if (CallHost(pdf::PageEditRead::RunCount, text) == 0) {
    RemoveObjectAt(walk.content, walk.index);
    --walk.count;
  } else {
    ++walk.index;
  }
}

void PageTagger::MoveToPendingContent(CCallbackHandler& listener, Walk& walk, pdf::ContentObject object) {
  const pdf::Content pending = ActivePendingContent(listener);
  if (pending.IsNone()) {
    ++walk.index;
    return;
  }
  // Inserted before it is removed, so that a content holds the object throughout the move.
  CallHost(pdf::PageEditWrite::InsertObject, pending, pdf::kInsertLast, object);
  RemoveObjectAt(walk.content, walk.index);
  --walk.count;
}

void PageTagger::TagTopLevelContainer(CCallbackHandler& listener, Walk& walk, pdf::ContentObject container) {
  const pdf::Content inner = CallHost(pdf::PageEditRead::ContainerContent, container);
  // Must be set before EnterContainer, whose flushes may already insert containers and move this
  // index.
  listener.m_topIndex = walk.index;
  listener.m_containerTag = CallHost(pdf::PageEditRead::ContainerTag, container);
  EnterContainer(listener, container);
  TagPageContent(listener, inner, true);
  // All content has moved to pending containers, so the empty container goes too. Its entry in the
  // structure tree is removed first, while the container can still identify it. Both indices step
  // back by one, which keeps their difference, the number of inserted containers, intact.
  if (ObjectCount(inner) == 0) {
    if (!state_.markedContentParent.IsNone())
      CallHost(pdf::StructWrite::RemoveMarkedContentKid, state_.markedContentParent,
               listener.m_pageDictionary, container);
    RemoveObjectAt(walk.content, walk.index);
    --walk.count;
    --walk.index;
    --listener.m_topIndex;
  }
  // The flushes inserted the pending containers after this one; they are not walked again.
  walk.count += listener.m_topIndex - walk.index;
  // With the container at 4 of 10 objects and two containers inserted, m_topIndex is 6, the count
  // is now 12 and the walk goes on at 7. Had the container been removed, the values would be 5, 11
  // and 6.
  walk.index = listener.m_topIndex + 1;
}

void PageTagger::EnterContainer(CCallbackHandler& listener, pdf::ContentObject container) {
  state_.top = pdf::Element();
  state_.markedContentParent = StructureParentOf(listener.m_pageDictionary, container);
  state_.ancestors.clear();
  if (state_.markedContentParent.IsNone()) return;
  state_.top = CollectAncestors(state_.markedContentParent, state_.ancestors);
  // Pending containers are carried on only under the same top element; a change of top flushes
  // them before the element path is replaced.
  if (listener.m_innerContainer.IsNone() || state_.top != state_.previousTop) {
    FlushInnerContainer(listener);
    FlushOuterContainer(listener, state_);
    state_.previousTop = state_.top;
  }
  // The ancestors are collected from the innermost outwards, while the path ends with the
  // innermost element, hence the reversed copy.
  listener.m_elementPath.assign(state_.ancestors.rbegin(), state_.ancestors.rend());
  state_.ancestors.clear();
  state_.containerDepth = listener.m_elementPath.size();
  state_.place = {state_.markedContentParent,
                  MarkedContentKidIndex(state_.markedContentParent, listener.m_pageDictionary, container)};
}

bool PageTagger::TagArtifact(CCallbackHandler& listener, Walk& walk, pdf::ContentObject container) {
  TaggingContext* context = listener.m_context;
  if (context == nullptr || pagination_ == nullptr) {
    ++walk.index;
    return true;
  }
  // Until one artifact has been split, each one is offered to the marker with false as the last
  // argument. After that, artifacts are offered with true, and only while header and footer
  // tagging is on.
  if (listener.m_watermarkDone == 0) {
    const bool split = pagination_->MarkPaginationArtifacts(*context, listener.m_pdfDocument, walk.content,
                                                            walk.index, container, false);
    listener.m_watermarkDone = split ? 1 : 0;
    if (!split) {
      ++walk.index;
      return true;
    }
    if (!walk.markerRunsPresent && !IsHeaderFooterTaggingOn(context)) return false;
    // A split leaves one object more in the content, and the walk passes both parts: index 3 of 8
    // becomes 5 of 9.
    ++walk.count;
    walk.index += 2;
    return true;
  }
  if (IsHeaderFooterTaggingOn(context))
    pagination_->MarkPaginationArtifacts(*context, listener.m_pdfDocument, walk.content, walk.index,
                                         container, true);
  ++walk.index;
  return true;
}

void PageTagger::FinishWalk(CCallbackHandler& listener) {
  // The inner container is flushed before the outer one, and the path is cleared only after both.
  FlushInnerContainer(listener);
  FlushOuterContainer(listener, state_);
  listener.m_elementPath.clear();
  state_.containerDepth = 0;
}

}  // namespace vlmx
