// Manual line breaks and tab characters per paragraph locator, for the dynamic-view styling.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/com/hresult.h"

namespace vlmx {

class TaggingContext;

/// Counts per narrow paragraph locator.
using LocatorCounts = std::unordered_map<std::string, int32_t>;

/// Word's search code of a manual line break.
inline constexpr std::u16string_view kManualLineBreakCode = u"^l";
/// Word's search code of a tab character.
inline constexpr std::u16string_view kTabCode = u"^t";

/// Counts the manual line breaks of each paragraph of the main text. E_FAIL when a Word call
/// failed; the counts made so far stay.
com::HRESULT FindManualLineBreaks(TaggingContext& context);

/// Counts the tab characters of each paragraph of the main text, in the same way.
com::HRESULT FindTabCharacters(TaggingContext& context);

}  // namespace vlmx
