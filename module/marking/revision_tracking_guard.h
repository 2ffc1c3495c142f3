// Word's revision tracking switched off for a scope and switched on again on every way out.
#pragma once

#include "platform/word/document.h"

namespace vlmx {

/// Switches the document's revision tracking off while it lives, when it was on. A failing read
/// counts as off; a failure to switch it on again is swallowed and reported.
class RevisionTrackingOff {
 public:
  explicit RevisionTrackingOff(word::Document document);
  ~RevisionTrackingOff();
  RevisionTrackingOff(const RevisionTrackingOff&) = delete;
  RevisionTrackingOff& operator=(const RevisionTrackingOff&) = delete;

 private:
  word::Document document_;
  bool wasOn_ = false;
};

}  // namespace vlmx
