/*
 * Answers each query from a function-local static, so a flag object is built on the first call and
 * shared by later ones.
 */
#include "module/structmodel/feature_flags.h"

#include "module/logging/feature_flags.h"

namespace vlmx {

bool IsIgnoreEmptyMarkedContentEnabled() {
  static CachedFeatureFlag flag{flags::HHIgnoreEmptyMCInLineCount};
  return flag.Enabled();
}

bool IsFeature4255031Enabled() {
  static CachedFeatureFlag flag{flags::Feature4255031};
  return flag.Enabled();
}

}  // namespace vlmx
