// One paint state for all the objects of a content that draw with the same one. A stream sets
// its colours again before most objects, and each setting would otherwise leave a copy of the
// whole state behind in every object drawn after it.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

/// The distinct paint states handed out while one content is built.
class SharedPaints {
 public:
  /// The state handed out before that is the same as `paint` to the bit, or `paint` itself, now
  /// handed out. A state once handed out must not change; a null one stays null.
  std::shared_ptr<PaintState> Share(std::shared_ptr<PaintState> paint);

 private:
  std::unordered_map<size_t, std::vector<std::shared_ptr<PaintState>>> byHash_;
  /// The state returned last, which most requests ask for again.
  std::shared_ptr<PaintState> last_;
};

}  // namespace standins::pdflib
