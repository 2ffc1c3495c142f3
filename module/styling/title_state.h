// The bits of the title detection's state.
#pragma once

#include <cstdint>

namespace vlmx::title_state {

/// No title found yet: the search is running (the whole state is exactly this).
inline constexpr int32_t Searching = 1;
/// The title candidates were chosen by position; the heading tests check them.
inline constexpr int32_t TitleByPosition = 4;
/// A title is known and the subtitle search is running.
inline constexpr int32_t SubtitleSearch = 8;
/// The subtitle was chosen by position; the heading tests check it against the title.
inline constexpr int32_t SubtitleByPosition = 16;
/// The search is over.
inline constexpr int32_t Done = 64;

}  // namespace vlmx::title_state
