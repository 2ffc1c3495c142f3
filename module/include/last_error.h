// The last-error code of the current request: the result of a conversion.
#pragma once

#include <cstdint>

namespace vlmx {

namespace last_error {

inline constexpr int32_t Success = 0;
/// Failure; also a caller-supplied output path that ended without its file.
inline constexpr int32_t Failure = -1;
/// Cancelled by the user.
inline constexpr int32_t Cancelled = -2;
/// The document is password protected and the user declined.
inline constexpr int32_t Protected = -9;
/// The conversion engine or the host PDF library is missing.
inline constexpr int32_t EngineMissing = -16;
/// The options' security object is of the wrong kind.
inline constexpr int32_t BadSecurityOptions = -22;
/// The user declined a question of the driver (the save question).
inline constexpr int32_t Declined = -26;
/// The document's name is longer than 255 characters.
inline constexpr int32_t NameTooLong = -28;
/// The user declined the first question during a share flow.
inline constexpr int32_t ShareDeclined = -29;

}  // namespace last_error

/// The last-error code of the current request (one of last_error, or a code of the engine).
extern int32_t g_nLastError;

}  // namespace vlmx
