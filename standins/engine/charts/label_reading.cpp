/*
 * Settles chart labels level by level: an absent element gives nullopt, so the level above still
 * holds, while a present one replaces that level's content whole rather than merging with it.
 */
#include "standins/engine/charts/label_reading.h"

#include <cstdlib>

#include "standins/engine/charts/chart_xml.h"

namespace standins::engine {
namespace {

using chart_xml::Child;
using chart_xml::FlagOf;
using chart_xml::LocalName;
using chart_xml::ValueOf;

/// Points beyond this index set no label of their own.
constexpr size_t kMaxLabelledPoint = 4096;

}  // namespace

std::optional<LabelContent> ReadLabelContent(const pugi::xml_node& labels) {
  if (!labels) return std::nullopt;
  LabelContent content;
  // A deleted element returns default content, not nullopt, so value_or in ReadSeriesLabels does
  // not fall back to the plot's labels.
  if (FlagOf(labels, "delete")) return content;
  content.value = FlagOf(labels, "showVal");
  content.percent = FlagOf(labels, "showPercent");
  content.category = FlagOf(labels, "showCatName");
  if (const pugi::xml_node separator = Child(labels, "separator")) content.separator = separator.text().get();
  content.numberFormat = chart_xml::OwnNumberFormat(labels);
  return content;
}

void ReadSeriesLabels(const pugi::xml_node& series, const std::optional<LabelContent>& plotLabels,
                      ChartSeries& into) {
  const pugi::xml_node labels = Child(series, "dLbls");
  into.labels = ReadLabelContent(labels).value_or(plotLabels.value_or(LabelContent{}));
  for (const pugi::xml_node& point : labels.children()) {
    if (LocalName(point) != "dLbl") continue;
    const size_t index = std::strtoul(ValueOf(point, "idx").data(), nullptr, 10);
    // Checked before the resize, so a huge idx cannot demand a huge list.
    if (index >= kMaxLabelledPoint) continue;
    // Grows only, as points may come in any order: idx 5 on an empty list makes six entries.
    if (index >= into.pointLabels.size()) into.pointLabels.resize(index + 1);
    into.pointLabels[index] = ReadLabelContent(point);
  }
}

}  // namespace standins::engine
