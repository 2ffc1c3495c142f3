// The associated files (alternates) that grouping hangs under an element.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace detectors_test {

/// The embedded file of an element's first associated file, and its name.
struct AssociatedFile {
  std::string name;
  std::string subtype;
  int64_t length = 0;
  std::string data;
  std::string start;  ///< The first bytes of the file.
};

/// The element's first associated file; empty when it has none. Needs a host frame.
AssociatedFile FirstAssociatedFile(pdf::Element element);

}  // namespace detectors_test
