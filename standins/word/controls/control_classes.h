// The control classes that Word's documents can host here, by ProgID and class id.
#pragma once

#include <functional>
#include <string_view>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/ptr.h"
#include "standins/word/controls/control_site.h"

namespace standins::word {

/// One class: how to make its object over a site and the properties it persisted.
struct ControlClass {
  std::u16string_view progId;
  com::CLSID classId;
  /// The name that a new control's element carries, followed by a number.
  std::u16string_view namePrefix;
  /// A new control's size in points.
  double width, height;
  std::function<com::Ptr<com::IDispatch>(ControlSite, ControlProperties)> make;
};

/// The class of a ProgID (compared exactly), or null.
const ControlClass* ControlClassOf(std::u16string_view progId);
/// The class of a class id, or null.
const ControlClass* ControlClassOf(const com::CLSID& classId);

}  // namespace standins::word
