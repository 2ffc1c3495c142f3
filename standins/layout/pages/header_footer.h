// Headers and footers: which one a page shows, and its content with the page's numbers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "standins/layout/input/document_input.h"
#include "standins/layout/pages/flow_context.h"
#include "standins/layout/tables/cell_content.h"

namespace standins::layout {

/// Which header or footer of a section a page shows.
enum class HeaderFooterKind : uint8_t { Header, Footer };

/// The header or footer that page `number` of section `section` shows, inherited from earlier
/// sections where the section has none of its own; null for none.
const HeaderFooter* SelectHeaderFooter(const DocumentInput& input, int32_t section, bool firstOfSection,
                                       int32_t number, HeaderFooterKind kind);

/// Numbers that page-number fields show on a page.
struct PageNumbers {
  std::u16string page;
  std::u16string pages;
  std::u16string sectionPages;

  bool operator<(const PageNumbers& other) const {
    return std::tie(page, pages, sectionPages) < std::tie(other.page, other.pages, other.sectionPages);
  }
};

/// Lays out headers and footers once for each distinct set of numbers they show.
class HeaderFooterLayouts {
 public:
  explicit HeaderFooterLayouts(FlowContext& context) : context_(context) {}

  /// The content of `source` at `width` with `numbers` in its page fields.
  const ContentStack& Get(const HeaderFooter& source, double width, const PageNumbers& numbers,
                          Region region);

 private:
  FlowContext& context_;
  std::map<std::tuple<const HeaderFooter*, double, PageNumbers>, ContentStack> stacks_;
  std::map<const HeaderFooter*, bool> hasFields_;
};

/// `blocks` with the text of their page-number fields replaced by `numbers`.
std::vector<Block> WithPageNumbers(const std::vector<Block>& blocks, const PageNumbers& numbers);

}  // namespace standins::layout
