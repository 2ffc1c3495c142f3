// PageTagger: tags the marked content and the marker runs of every page the engine finishes.
//
// Each text run goes to the inline run codes, which remove marker runs and open or close inline
// elements; page objects that follow an opened inline element move out of their container into
// pending containers that are inserted after it; emptied containers and text objects go; and
// "Artifact" containers go to the pagination-artifact step.
#pragma once

#include <cstdint>

#include "module/tagging/page_content_tagger.h"
#include "module/tagging/pages/page_tagging_state.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class IInlineRunSources;
class IPaginationArtifactMarker;

/// The page tagging of one engine conversion; it lives as long as the listener it serves.
class PageTagger final : public IPageContentTagger {
 public:
  /// Either may be null: without sources "T" falls back to "CharStyle" and "B" and "F" do
  /// nothing; without a marker "Artifact" containers stay as they are.
  PageTagger(IInlineRunSources* sources, IPaginationArtifactMarker* pagination);

  int32_t TagPageContent(CCallbackHandler& listener, pdf::Content content, bool markerRunsPresent) override;

 private:
  /// The loop position of a walk over one content.
  struct Walk {
    pdf::Content content;
    bool markerRunsPresent;
    int32_t count;
    int32_t index;
  };

  void WalkContent(CCallbackHandler& listener, Walk& walk);
  void TagTextObject(CCallbackHandler& listener, Walk& walk, pdf::ContentObject text);
  void TagTopLevelContainer(CCallbackHandler& listener, Walk& walk, pdf::ContentObject container);
  bool TagArtifact(CCallbackHandler& listener, Walk& walk, pdf::ContentObject container);
  void MoveToPendingContent(CCallbackHandler& listener, Walk& walk, pdf::ContentObject object);
  void EnterContainer(CCallbackHandler& listener, pdf::ContentObject container);
  void FinishWalk(CCallbackHandler& listener);

  PageTaggingState state_;
  IPaginationArtifactMarker* pagination_;
};

}  // namespace vlmx
