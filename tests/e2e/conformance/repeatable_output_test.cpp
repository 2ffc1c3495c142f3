// A document converted twice gives the same file, but for its dates and its ID: objects are made
// and numbered in an order that does not hang on where things happen to lie in memory or which
// thread came first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/conformance/vellumix_run.h"
#include "tests/support/shared_folder.h"

namespace conformance {
namespace {

namespace fs = std::filesystem;

/// How often each document is converted; one difference in any pair fails.
constexpr int kConversions = 3;

/// The objects of a PDF one per line, numbered as its writer numbered them, without the lines
/// that hold the time of the conversion or the file's ID.
std::string Normalised(const fs::path& pdf) {
  return Shell("qpdf --qdf --object-streams=disable --static-id " + Quoted(pdf.string()) +
               " - | grep -av -e 'Date' -e '/ID'")
      .output;
}

std::vector<fs::path> CorpusDocuments() {
  std::vector<fs::path> documents;
  for (const auto& entry : fs::directory_iterator(std::string(VLMX_SHARED_DIR) + "/corpus/documents"))
    if (entry.path().extension() == ".docx") documents.push_back(entry.path());
  std::sort(documents.begin(), documents.end());
  return documents;
}

TEST(RepeatableOutput, EachCorpusDocumentConvertsToTheSameObjectsEveryTime) {
  const std::vector<fs::path> documents = CorpusDocuments();
  if (documents.empty()) GTEST_SKIP() << "no corpus";
  const fs::path folder = fs::temp_directory_path() / ("vlmx-repeatable-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const fs::path& document : documents) {
    SCOPED_TRACE(document.filename().string());
    std::string first;
    for (int run = 0; run < kConversions; ++run) {
      const fs::path pdf = folder / ("run" + std::to_string(run) + ".pdf");
      ASSERT_EQ(Shell(Quoted(VellumixBinary()) + " convert " + Quoted(document.string()) + " -o " +
                      Quoted(pdf.string()))
                    .status,
                0);
      const std::string objects = Normalised(pdf);
      if (run == 0) {
        first = objects;
        continue;
      }
      EXPECT_TRUE(objects == first) << "conversion " << run + 1 << " differs from the first";
    }
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace conformance
