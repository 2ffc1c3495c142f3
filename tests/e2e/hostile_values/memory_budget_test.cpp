// A document that would need more memory than a conversion may take is refused at once, with a
// message that names the limit, before any of it is read into memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
using test_support::Quoted;
using test_support::RunShell;

// Past the budget: 560,000 paragraphs of a run each, about 4.1 GiB by the measured costs.
constexpr int kParagraphs = 560000;

// The address space is held below what the document would need, so that a conversion that did not
// refuse it would fail; AddressSanitizer reserves its shadow memory past any such limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kAddressSpaceLimit = "";
#else
constexpr const char* kAddressSpaceLimit = "ulimit -v 2000000; ";
#endif

TEST(MemoryBudget, ADocumentPastTheBudgetIsRefusedNamingTheLimit) {
  const fs::path folder = fs::temp_directory_path() / ("vlmx-budget-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::string block;
  for (int i = 0; i < kParagraphs; ++i) block += "<w:p><w:r><w:t>" + std::to_string(i) + "</w:t></w:r></w:p>";
  std::ofstream(folder / "big.docx", std::ios::binary)
      << standins::document::build::DocxBuilder().RawBlock(block).Bytes();
  const test_support::RunResult run = RunShell(
      std::string(kAddressSpaceLimit) + Quoted(test_support::BuildDir() + "/vellumix") + " convert " +
      Quoted((folder / "big.docx").string()) + " -o " + Quoted((folder / "big.pdf").string()));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("more than the 4.0 GiB limit"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(folder / "big.pdf"));
  fs::remove_all(folder);
}

}  // namespace
