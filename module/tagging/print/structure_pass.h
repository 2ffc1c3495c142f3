// The structure pass of the print route: the printed PDF walked page by page, each page tagged
// from the objects tree, then the tables' and lists' attributes and the mark information.
#pragma once

#include <cstdint>

namespace vlmx {

class DocPrepContext;
class PrintedPageTagger;

/// How many failures escaping the page handling end the pass.
inline constexpr int32_t kStructurePassFailureLimit = 5;

/// Tags every page of the printed PDF. A cancel sets g_nLastError to -2 (before the first page
/// nothing is touched; during the pages the tables, lists and mark information are still
/// written); the fifth failure ends the pass with g_nLastError -1 and without them.
void BuildStructureFromTree(DocPrepContext& context, PrintedPageTagger& tagger);

/// The progress after page `page` of `pageCount` when the bar stands at `barPosition`.
int32_t StructurePassPercent(int32_t barPosition, int32_t page, int32_t pageCount);

}  // namespace vlmx
