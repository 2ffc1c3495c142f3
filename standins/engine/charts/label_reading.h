// Reading a chart's data labels (c:dLbls, c:dLbl): what each point's label shows.
#pragma once

#include <pugixml.hpp>

#include <optional>

#include "standins/engine/charts/chart_model.h"

namespace standins::engine {

/// What the labels of a c:dLbls or c:dLbl element show; none when `labels` is missing, so that
/// the labels of the level above hold.
std::optional<LabelContent> ReadLabelContent(const pugi::xml_node& labels);

/// Gives the series the labels that its c:dLbls (or else the plot's, `plotLabels`) sets, and each
/// point the labels its own c:dLbl sets.
void ReadSeriesLabels(const pugi::xml_node& series, const std::optional<LabelContent>& plotLabels,
                      ChartSeries& into);

}  // namespace standins::engine
