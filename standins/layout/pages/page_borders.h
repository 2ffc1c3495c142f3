// The borders around a page: where the section's page borders stand on one page of it.
#pragma once

#include <vector>

#include "standins/layout/pages/page.h"

namespace standins::layout {

/// Whether a page shows its section's borders; `firstOfSection` is the section's first page.
bool ShowsPageBorders(const PageBorderInput& borders, bool firstOfSection);

/// The border sides on a page of `geometry`, measured from the page's edges or from its text
/// margins; each side meets the sides beside it in a mitre.
std::vector<Decoration> PageBorderDecorations(const PageBorderInput& borders, const PageGeometry& geometry);

}  // namespace standins::layout
