// Fuzzes the .docx reader and the layout behind it. An input that starts like a zip archive is
// the package itself; any other input is the body of a document's main part, put into a package
// as raw block XML, so that mutations reach the reader and the layout past the zip layer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/package/package_error.h"
#include "standins/layout/adapter/layout_binding.h"

namespace {

using namespace standins;

constexpr std::string_view kZipSignature = "PK\x03\x04";

std::string PackageOf(std::string_view input) {
  if (input.starts_with(kZipSignature)) return std::string(input);
  return document::build::DocxBuilder().RawBlock(std::string(input)).Bytes();
}

void CheckItems(const std::vector<layout::PageItem>& items);

/// A fragment's lines are lines of its paragraph: the drawing code indexes them unchecked.
void CheckParagraph(const layout::ParagraphFragment& fragment) {
  VLMX_FUZZ_CHECK(fragment.paragraph != nullptr);
  VLMX_FUZZ_CHECK(fragment.firstLine + fragment.lineCount <= fragment.paragraph->lines.size());
}

void CheckTable(const layout::TableFragment& table) {
  for (const layout::RowFragment& row : table.rows)
    for (const layout::CellFragment& cell : row.cells) CheckItems(cell.content);
}

void CheckItems(const std::vector<layout::PageItem>& items) {
  for (const layout::PageItem& item : items) {
    if (const layout::ParagraphFragment* paragraph = item.Paragraph()) CheckParagraph(*paragraph);
    if (const layout::TableFragment* table = item.Table()) CheckTable(*table);
  }
}

void CheckPages(const layout::LayoutResult& result) {
  VLMX_FUZZ_CHECK(!result.pages.empty());
  for (size_t i = 0; i < result.pages.size(); ++i) {
    const layout::Page& page = result.pages[i];
    VLMX_FUZZ_CHECK(page.index == static_cast<int32_t>(i));
    for (const auto* items : {&page.header, &page.body, &page.footnotes, &page.footer}) CheckItems(*items);
    for (const layout::FloatFragment& floating : page.floats) CheckItems(floating.content);
  }
}

/// Every paragraph of the main text that the layout places lies on one of its pages.
void CheckPlaces(const document::Document& doc, layout::DocumentLayout& layout) {
  const document::Story& main = doc.Main();
  for (int32_t i = 0; i < main.ParagraphCount(); ++i) {
    const std::optional<int32_t> page = layout.PageOf(layout::kMainStory, main.StartOf(*main.ParagraphAt(i)));
    if (page) VLMX_FUZZ_CHECK(*page >= 0 && *page < layout.PageCount());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<document::Document> doc;
  try {
    doc = document::Document::Open(PackageOf(input));
  } catch (const document::PackageError&) {
    return 0;
  }
  layout::LayoutBinding binding(*doc);
  CheckPages(binding.Layout().Result());
  CheckPlaces(*doc, binding.Layout());
  return 0;
}
