// Feature flags: REG_DWORD values under the host product's FeatureState keys, with a default for
// when they are absent.
#pragma once

#include <string_view>

#include "module/logging/process_cache.h"

namespace vlmx {

/// A flag's value name and whether it is off when the registry does not set it.
struct FeatureFlag {
  std::u16string_view name;
  bool offWhenAbsent;
};

/// 1 when the flag is on, 0 when off: the first FeatureState key that holds a REG_DWORD of that
/// name decides (non-zero is on); without one, `offWhenAbsent` decides.
int IsFeatureEnabled(const char16_t* name, int offWhenAbsent);

/// The flag read now.
bool IsFeatureEnabled(const FeatureFlag& flag);

/// A flag read on first use and kept for the process, as most callers keep their flags:
///   static CachedFeatureFlag flag{flags::TablePerfFix};
///   if (flag.Enabled()) ...
/// ForgetProcessCaches makes it read again.
class CachedFeatureFlag {
 public:
  explicit CachedFeatureFlag(FeatureFlag flag) : flag_(flag) {}
  /// Whether the flag is on, read on first use.
  bool Enabled() {
    return value_.Get([this] { return IsFeatureEnabled(flag_); });
  }

 private:
  FeatureFlag flag_;
  ProcessCached<bool> value_;
};

}  // namespace vlmx
