#include "module/structmodel/feature_flags.h"

namespace vlmx {

// Interim: both flags are on, their value when nothing is configured, until the FeatureState
// reader of the logging layer is merged.
bool IsIgnoreEmptyMarkedContentEnabled() { return true; }

bool IsFeature4255031Enabled() { return true; }

}  // namespace vlmx
