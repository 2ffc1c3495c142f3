// The page tagging as the listener calls it for every finished page.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class CCallbackHandler;

/// Tags the marked content and marker runs of one finished page.
class IPageContentTagger {
 public:
  /// Walks a page's content with the listener's page state; markerRunsPresent tells whether the
  /// marking typed marker runs into the document. 0, or E_FAIL when a host error ended the walk.
  virtual int32_t TagPageContent(CCallbackHandler& listener, pdf::Content content,
                                 bool markerRunsPresent) = 0;

 protected:
  ~IPageContentTagger() = default;
};

}  // namespace vlmx
