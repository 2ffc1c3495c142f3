// What each page of a PDF paints outside marked content, read back with pikepdf: untagged
// painting is what a screen reader never reaches and a PDF/UA check rejects.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/shell_run.h"

namespace test_support {

/// One page's census: whether it holds any marked-content sequence, and how many painting
/// operators lie outside every one.
struct PagePainting {
  int page = 0;
  bool marked = false;
  int outside = 0;
};

/// Prints "<page> <marked 0|1> <painting outside>" for every page of the PDF named first.
constexpr const char* kPagePaintingScript = R"(
import pikepdf, sys
pdf = pikepdf.open(sys.argv[1])
paint = {'f', 'F', 'f*', 'S', 's', 'B', 'B*', 'b', 'b*', 'Do', 'sh', 'Tj', 'TJ', "'", '"'}
for n, page in enumerate(pdf.pages, 1):
  depth, marked, outside = 0, 0, 0
  for operands, operator in pikepdf.parse_content_stream(page):
    name = str(operator)
    if name in ('BMC', 'BDC'): depth, marked = depth + 1, 1
    elif name == 'EMC': depth -= 1
    elif name in paint and depth == 0: outside += 1
  print(n, marked, outside)
)";

/// The census of every page of `pdf`, in page order; empty when pikepdf cannot read it.
inline std::vector<PagePainting> PaintingOutsideMarkedContent(const std::filesystem::path& pdf) {
  const std::filesystem::path script = pdf.string() + ".painting.py";
  std::ofstream(script) << kPagePaintingScript;
  const RunResult run = RunShell("/usr/bin/python3 " + Quoted(script.string()) + " " + Quoted(pdf.string()));
  std::filesystem::remove(script);
  std::vector<PagePainting> pages;
  if (run.status != 0) return pages;
  std::istringstream lines(run.output);
  for (PagePainting page; lines >> page.page >> page.marked >> page.outside;) pages.push_back(page);
  return pages;
}

}  // namespace test_support
