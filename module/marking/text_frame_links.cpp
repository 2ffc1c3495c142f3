/*
 * Steps through the document's shapes that hold text and has the hyperlinks in each one marked.
 * The index that a WalkShapesAndCanvases step returns goes to MarkHyperlinkRuns with the frame and
 * then seeds the next step, so the walk resumes where it stopped.
 */
#include "module/marking/text_frame_links.h"

#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/hyperlink_runs.h"
#include "module/marking/marking_settings.h"
#include "module/marking/shape_walk.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr int32_t kNoMoreFrames = -1;

}  // namespace

void CollectTextFrameLinks(DocPrepContext& context) {
  const CConversionContext& request = marking::Request();
  if (!marking::HyperlinkOption(request) && !marking::CrossReferenceLinkOption(request) &&
      !marking::ThirdLinkOption(request))
    return;
  const word::Document document(context.document);
  int32_t canvasItem = -1;
  int32_t groupItem = -1;
  word::Range frame;
  int32_t index = kNoMoreFrames;
  if (!Swallow(ErrorKinds::Com, "CollectTextFrameLinks",
               [&] { index = WalkShapesAndCanvases(document, -1, frame, canvasItem, groupItem); }))
    return;
  // The cancel code is tested before each frame, so a cancel recorded while one frame is marked
  // keeps the next from being marked.
  while (index != kNoMoreFrames && frame && g_nLastError != last_error::Cancelled) {
    MarkHyperlinkRuns(context, frame, index);
    index = WalkShapesAndCanvases(document, index, frame, canvasItem, groupItem);
  }
}

}  // namespace vlmx
