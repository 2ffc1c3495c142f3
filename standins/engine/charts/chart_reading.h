// Reading a chart part (c:chartSpace) into what the engine draws.
#pragma once

#include <optional>
#include <string_view>

#include "standins/engine/charts/chart_model.h"

namespace standins::document {
struct Theme;
}  // namespace standins::document

namespace standins::engine {

/// The first plot of the chart part, with its title and legend, its colours resolved through
/// `theme`; none when the part cannot be read, holds no series, or its first plot is of a kind
/// the engine does not draw.
std::optional<Chart> ReadChart(std::string_view partXml, const document::Theme& theme);

}  // namespace standins::engine
