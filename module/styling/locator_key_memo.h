// The narrow map key of the paragraph locator last looked up.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// Remembers the narrow form of the last locator converted. Styling one paragraph looks its
/// locator up in the line-break map and then in the tab map; the conversion to the system code
/// page costs far more than the lookups, so the second lookup reuses the first one's key.
class LocatorKeyMemo {
 public:
  /// The narrow scan key of `locator`, converted only when it differs from the last one asked for.
  const std::string& KeyOf(std::u16string_view locator);

 private:
  std::u16string locator_;
  std::string key_;
  bool filled_ = false;
};

}  // namespace vlmx
