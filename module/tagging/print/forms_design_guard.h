// Word's forms design switched on while a printed page is set up, and back off on every way out.
#pragma once

#include "platform/com/dispatch_client.h"

namespace vlmx {

class CConversionContext;

/// With the forms-design mode 3 and the forms option on, switches forms design on when it is
/// off, and off again when the scope ends (also while an exception unwinds). Word's failures to
/// switch are swallowed.
class FormsDesignGuard {
 public:
  explicit FormsDesignGuard(const CConversionContext& request);
  ~FormsDesignGuard();
  FormsDesignGuard(const FormsDesignGuard&) = delete;
  FormsDesignGuard& operator=(const FormsDesignGuard&) = delete;

 private:
  com::Dispatch document_;
  bool switchedOn_ = false;
};

}  // namespace vlmx
