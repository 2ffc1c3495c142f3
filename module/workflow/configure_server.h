// Fills the add-in's style or comment list from the active document.
#pragma once

#include <cstdint>

namespace vlmx {

/// What ConfigureServerEx lists.
namespace configure_mode {
inline constexpr int32_t Styles = 0;
inline constexpr int32_t Comments = 1;
}  // namespace configure_mode

/// Lists the styles (mode 0) or comments (mode 1) of g_spActiveDocument in the add-in's
/// options; other modes list nothing. A saved document stays saved. Failures throw com::Error.
void ConfigureServerEx(int32_t mode);

}  // namespace vlmx
