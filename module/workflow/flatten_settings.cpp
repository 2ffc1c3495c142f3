/*
 * Overwrites the target's settings words and leaves its own progress callback and context in
 * place.
 */
#include "module/workflow/flatten_settings.h"

namespace vlmx {

void CopySettingsRecord(const FlattenSettings& source, FlattenSettings& target) {
  target.values = source.values;
}

}  // namespace vlmx
