// The controls that inline shapes host: inserting one, and finding the control object of an
// embedded object's shape (read from its ActiveX part once, then the same object every time).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace standins::document {
class Shape;
class Story;
}  // namespace standins::document

namespace standins::word {

class DocumentState;

/// The ProgID of the control a shape hosts; empty when it hosts none.
std::u16string HostedControlProgId(DocumentState& document, const document::Shape& shape);

/// The control object a shape hosts; null when it hosts none.
com::Ptr<com::IDispatch> HostedControlOf(const std::shared_ptr<DocumentState>& document,
                                         const document::Shape& shape);

/// Puts a new control of a known class as an inline shape at a position of a story, with its
/// ActiveX part; throws com::Error for a class that is not installed.
document::Shape& InsertHostedControl(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                     int32_t position, std::u16string_view progId);

/// Makes the known controls creatable by ProgID (an instance that no document hosts).
void RegisterControlClasses();

}  // namespace standins::word
