// Marks the shapes of every section's primary header and footer as header or footer figures,
// through their alternative text.
#pragma once

#include "platform/com/hresult.h"

namespace vlmx {

class TaggingContext;

inline constexpr std::u16string_view kHeaderFigureMarker = u"HeaderFig";
inline constexpr std::u16string_view kHeaderInlineFigureMarker = u"HeaderInlineFig";
inline constexpr std::u16string_view kFooterFigureMarker = u"FooterFig";
inline constexpr std::u16string_view kFooterInlineFigureMarker = u"FooterInlineFig";

/// Writes the markers; 0 on completion. Word errors other than the alternative-text write pass
/// to the caller.
com::HRESULT CollectHeaderFooterFigures(TaggingContext& context);

}  // namespace vlmx
