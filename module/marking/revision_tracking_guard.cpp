/*
 * The constructor reads the tracking state once and remembers it, so the destructor switches
 * tracking on again only where it was on; an untracked document is not written to.
 */
#include "module/marking/revision_tracking_guard.h"

#include "module/include/errors/swallow.h"

namespace vlmx {

RevisionTrackingOff::RevisionTrackingOff(word::Document document) : document_(std::move(document)) {
  wasOn_ = SwallowOr(ErrorKinds::Com, "TrackRevisions", false, [&] { return document_.TrackRevisions(); });
  if (wasOn_) document_.SetTrackRevisions(false);
}

RevisionTrackingOff::~RevisionTrackingOff() {
  if (!wasOn_) return;
  Swallow(ErrorKinds::Any, "TrackRevisions", [&] { document_.SetTrackRevisions(true); });
}

}  // namespace vlmx
