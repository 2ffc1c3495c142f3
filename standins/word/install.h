// Word's application, made creatable by its ProgID.
#pragma once

#include <memory>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace standins::word {

class ApplicationState;

/// Registers "Word.Application": each creation makes a new application with no document open.
void Install();
/// A new application, for a caller that hands it on itself (the command line, tests).
com::Ptr<com::IDispatch> NewApplication();

}  // namespace standins::word
