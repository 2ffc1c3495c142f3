// The run that the insert commands share: open a Word document in Word, let an export put an
// object at the start of its main text, and save the result as a new document.
#pragma once

#include <functional>
#include <string>

#include "platform/com/dispatch.h"

namespace cli {

/// What one insertion reads and writes.
struct InsertionRequest {
  std::string source;
  std::string output;
  /// The file the object is made of, which must exist.
  std::string content;
  /// What the object is, for the messages ("clip", "model").
  std::string contentKind;
};

/// Opens the source, places the selection at the start of the main text, calls `insert` with
/// Word's application and saves the document as the output when an inline shape was added. The
/// exit status; the messages of the add-in and the reasons of a failure go to stderr, and on a
/// failure no output is written.
int RunInsertion(const InsertionRequest& request, const std::function<void(com::IDispatch*)>& insert);

}  // namespace cli
