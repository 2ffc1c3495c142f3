// OMaths and OMath: the equations of a span.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_client.h"
#include "platform/word/forward.h"

namespace word {

/// The equations a span reaches, in story order.
class OMaths : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::OMath Item(int32_t index) const;
};

/// One equation.
class OMath : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  /// The text the equation reads as.
  word::Range Range() const;
};

}  // namespace word
