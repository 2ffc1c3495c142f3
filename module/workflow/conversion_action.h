// The caller's conversion action and what it turns into: add-in settings and request flags.
#pragma once

#include <cstdint>

#include "platform/addin/conversion_options.h"

namespace vlmx {

/// The conversion actions of the options (position 31).
namespace conversion_action {
inline constexpr int32_t CallerOutput = 0;
inline constexpr int32_t Plain = 1;
inline constexpr int32_t Share = 2;
inline constexpr int32_t Review = 3;
inline constexpr int32_t MailMergeRecord = 4;
inline constexpr int32_t Send = 7;
inline constexpr int32_t Sign = 8;
}  // namespace conversion_action

/// Applies an action to the add-in's settings, the request flags and the context; the
/// HRESULT of CopySettingsToAddin when it fails (actions 0 and 4), else 0.
int32_t ApplyConversionAction(int32_t action, addin::IConversionOptions& options);

}  // namespace vlmx
