/*
 * Chooses the header or footer a page shows and turns its blocks into a laid-out stack. Selection
 * walks back through the sections and returns a pointer into the input. Layout then looks in a
 * cache, and on a miss fills the page fields in a copy of the blocks and builds the stack from it.
 * The cache is keyed by the source's address, so sources must stay in place and unchanged while
 * the cache lives.
 */
#include "standins/layout/pages/header_footer.h"

namespace standins::layout {
namespace {

const std::optional<HeaderFooter>& Pick(const HeaderFooterSet& set, bool first, bool even) {
  if (first) return set.first;
  if (even) return set.even;
  return set.primary;
}

void ReplaceFields(ParagraphBlock& paragraph, const PageNumbers& numbers) {
  for (InlineItem& item : paragraph.items) {
    if (item.field == PageField::PageNumber) item.text = numbers.page;
    if (item.field == PageField::PageCount) item.text = numbers.pages;
    if (item.field == PageField::SectionPageCount) item.text = numbers.sectionPages;
  }
}

void ReplaceFields(std::vector<Block>& blocks, const PageNumbers& numbers) {
  for (Block& block : blocks) {
    if (auto* paragraph = std::get_if<ParagraphBlock>(&block.content)) ReplaceFields(*paragraph, numbers);
    if (auto* table = std::get_if<TableBlock>(&block.content)) {
      for (TableRow& row : table->rows) {
        // Cells hold blocks of their own, so the recursion also reaches tables nested in cells.
        for (TableCell& cell : row.cells) ReplaceFields(cell.blocks, numbers);
      }
    }
  }
}

bool HasPageFields(const std::vector<Block>& blocks) {
  for (const Block& block : blocks) {
    if (const ParagraphBlock* paragraph = block.Paragraph()) {
      for (const InlineItem& item : paragraph->items) {
        if (item.field != PageField::None) return true;
      }
    }
    if (const TableBlock* table = block.Table()) {
      for (const TableRow& row : table->rows) {
        for (const TableCell& cell : row.cells) {
          if (HasPageFields(cell.blocks)) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

const HeaderFooter* SelectHeaderFooter(const DocumentInput& input, int32_t section, bool firstOfSection,
                                       int32_t number, HeaderFooterKind kind) {
  if (section < 0 || static_cast<size_t>(section) >= input.sections.size()) return nullptr;
  const bool first = firstOfSection && input.sections[section].titlePage;
  // A title page wins over an even number: page 2 opening a section with `titlePage` set takes the
  // first-page variant.
  const bool even = !first && input.evenAndOddHeaders && number % 2 == 0;
  // The variant stays fixed on the way back: a missing even header is sought as an even header in
  // earlier sections, never replaced by the primary one.
  for (int32_t s = section; s >= 0; --s) {
    const SectionInput& candidate = input.sections[s];
    const HeaderFooterSet& set = kind == HeaderFooterKind::Header ? candidate.headers : candidate.footers;
    const std::optional<HeaderFooter>& chosen = Pick(set, first, even);
    if (chosen) return &*chosen;
  }
  return nullptr;
}

std::vector<Block> WithPageNumbers(const std::vector<Block>& blocks, const PageNumbers& numbers) {
  std::vector<Block> copy = blocks;
  ReplaceFields(copy, numbers);
  return copy;
}

const ContentStack& HeaderFooterLayouts::Get(const HeaderFooter& source, double width,
                                             const PageNumbers& numbers, Region region) {
  // Content without page fields is the same on every page, and is laid out once.
  auto fields = hasFields_.find(&source);
  if (fields == hasFields_.end()) fields = hasFields_.emplace(&source, HasPageFields(source.blocks)).first;
  // With no fields, pages 3 and 4 share one key with empty numbers; with fields, each distinct set
  // of numbers gets its own stack.
  const auto key = std::make_tuple(&source, width, fields->second ? numbers : PageNumbers{});
  auto found = stacks_.find(key);
  if (found != stacks_.end()) return found->second;
  const std::vector<Block> blocks = WithPageNumbers(source.blocks, numbers);
  // Map entries do not move on later insertions, so references already returned stay valid.
  return stacks_.emplace(key, ContentStack::Build(blocks, width, source.story, context_, region))
      .first->second;
}

}  // namespace standins::layout
