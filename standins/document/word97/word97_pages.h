// The formatted disk pages of paragraphs and character runs, and the bin tables that list them.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/document/word97/word97_content.h"

namespace standins::document::word97 {

/// Pages to append to the "WordDocument" stream and the bin table that names them.
struct PagesAndBins {
  Bytes pages;
  Bytes binTable;
};

/// PapxFkp pages for paragraphs ending at the file offsets `ends` (the first starts at `start`);
/// every paragraph takes the Normal style and no properties of its own. The pages go at page
/// number `firstPage`.
PagesAndBins ParagraphPages(uint32_t start, const std::vector<uint32_t>& ends, uint32_t firstPage);

/// ChpxFkp pages for runs starting at `starts` (one more entry: the end of the last run), with
/// their property modifiers, as many to a page as fit.
PagesAndBins CharacterPages(const std::vector<uint32_t>& starts, const std::vector<Bytes>& grpprls,
                            uint32_t firstPage);

}  // namespace standins::document::word97
