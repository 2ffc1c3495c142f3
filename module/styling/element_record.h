// One structure element of the page being tagged, as the construct detectors read it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The line analysis of one element of the page being tagged.
struct ElementRecord {
  int32_t elementNumber = 0;  ///< Index among the parent's kids; candidates name elements by it.
  pdf::Element element;
  bool singleLine = false;   ///< The text occupies exactly one line.
  int32_t rowVote = 0;       ///< Written by the tab-space table detector in its own copy.
  bool textElement = false;  ///< "P", "LBody", "TOCI" or a heading.
  bool heading = false;      ///< A single-line heading.
  std::u16string lineText;   ///< The Word paragraph's text of a single-line element.
  int32_t lineCount = 0;
  bool blank = false;         ///< The single-line text is empty or white space only.
  bool capturedText = false;  ///< The text was captured for the table-of-contents detector.
  std::u16string captured;
  bool listItem = false;  ///< The element is an "LI".
  bool taken = false;     ///< A detector has used the element.
};

}  // namespace vlmx
