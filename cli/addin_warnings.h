// The warnings that the module shows through the add-in during a conversion (an OK box with the
// warning icon), kept for the command to print after it.
#pragma once

#include <string>
#include <vector>

namespace cli {

/// While it lives, each add-in warning is kept and answered with OK; any other message gets its
/// default button, as an unattended conversion gives it.
class AddinWarnings {
 public:
  AddinWarnings();
  ~AddinWarnings();
  AddinWarnings(const AddinWarnings&) = delete;
  AddinWarnings& operator=(const AddinWarnings&) = delete;

  /// The warnings in the order they came, as UTF-8, with Linux paths.
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

}  // namespace cli
