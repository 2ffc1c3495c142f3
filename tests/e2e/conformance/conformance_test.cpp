// Files that claim PDF/A or PDF/UA: the corpus converted with each of the six PDF/A levels, with
// PDF/UA and with both stays sound for the outside audit, and every file keeps the
// machine-checkable rules of the standard it names, as a checker that reads the PDF with pikepdf
// alone sees them; only what the author must mend (a title, alternative text) is let pass. Each
// claim is a test of its own, so that ctest runs them side by side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/conformance/vellumix_run.h"
#include "tests/support/shared_folder.h"

namespace conformance {
namespace {

namespace fs = std::filesystem;

constexpr int kDocuments = 50;

/// The corpus is audited in this many shares side by side; each audit converts its files in turn.
constexpr size_t kShares = 4;

struct Audit {
  int sound = 0;
  int total = 0;
  std::string output;
};

/// The corpus documents, dealt into `kShares` shell word lists.
std::vector<std::string> CorpusShares() {
  std::vector<fs::path> documents;
  for (const auto& entry : fs::directory_iterator(std::string(VLMX_SHARED_DIR) + "/corpus/documents"))
    if (entry.path().extension() == ".docx") documents.push_back(entry.path());
  std::sort(documents.begin(), documents.end());
  std::vector<std::string> shares(kShares);
  for (size_t i = 0; i < documents.size(); ++i) shares[i % kShares] += " " + Quoted(documents[i].string());
  return shares;
}

/// Converts the corpus with `options`, keeping the PDFs in `kept`.
Audit AuditCorpus(const std::string& options, const fs::path& kept) {
  fs::create_directories(kept);
  const std::string convert = Quoted(VellumixBinary()) + " convert {docx} -o {pdf} " + options;
  const std::string audit = Quoted(std::string(VLMX_SHARED_DIR) + "/tools/audit") + " --keep " +
                            Quoted(kept.string()) + " --run " + Quoted(convert);
  std::vector<std::future<CommandResult>> runs;
  for (const std::string& share : CorpusShares())
    runs.push_back(std::async(std::launch::async, [=] { return Shell(audit + share); }));
  Audit sum;
  const std::regex soundLine(R"(sound (\d+)/(\d+))");
  for (auto& run : runs) {
    const std::string output = run.get().output;
    sum.output += output;
    std::smatch match;
    if (!std::regex_search(output, match, soundLine)) continue;
    sum.sound += std::stoi(match[1]);
    sum.total += std::stoi(match[2]);
  }
  return sum;
}

/// The lines of the checker that name a broken rule; notes of what the author must mend are not.
std::string BrokenRules(const fs::path& kept) {
  std::string broken;
  const std::string output = CheckConformance(Quoted(kept.string()) + "/*.pdf").output;
  size_t start = 0;
  for (size_t end = output.find('\n'); end != std::string::npos;
       start = end + 1, end = output.find('\n', start)) {
    const std::string line = output.substr(start, end - start);
    if (line.find(": author: ") == std::string::npos) broken += line + "\n";
  }
  return broken;
}

bool CanCheck(std::string* why) {
  if (!fs::exists(std::string(VLMX_SHARED_DIR) + "/tools/audit")) {
    *why = test_support::kSharedFolderMissing;
    return false;
  }
  if (!HasPikepdf()) {
    *why = "pikepdf or lxml is missing";
    return false;
  }
  return true;
}

class Conformance : public ::testing::TestWithParam<const char*> {};

TEST_P(Conformance, TheCorpusStaysSoundAndKeepsTheRulesItClaims) {
  if (std::string why; !CanCheck(&why)) GTEST_SKIP() << why;
  const fs::path kept = fs::temp_directory_path() / ("vlmx-conformance-" + std::to_string(::getpid()));
  const Audit audit = AuditCorpus(GetParam(), kept);
  ASSERT_GE(audit.total, kDocuments) << audit.output;
  EXPECT_EQ(audit.sound, audit.total) << audit.output;
  EXPECT_EQ(BrokenRules(kept), "");
  fs::remove_all(kept);
}

INSTANTIATE_TEST_SUITE_P(Claims, Conformance,
                         ::testing::Values("--pdfa 1a", "--pdfa 1b", "--pdfa 2a", "--pdfa 2b", "--pdfa 3a",
                                           "--pdfa 3b", "--pdfua", "--pdfa 3b --pdfua"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return OptionsTestName(info.param);
                         });

}  // namespace
}  // namespace conformance
