// Files that claim PDF/A or PDF/UA: the corpus converted with each claim stays sound for the
// outside audit, and every file keeps the machine-checkable rules of the standard it names, as a
// checker that reads the PDF with pikepdf alone sees them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/e2e/conformance/vellumix_run.h"
#include "tests/support/shared_folder.h"

namespace conformance {
namespace {

namespace fs = std::filesystem;

constexpr int kDocuments = 50;

struct Audit {
  int sound = -1;
  int total = -1;
  std::string output;
};

/// Converts the corpus with `options`, keeping the PDFs in `kept`.
Audit AuditCorpus(const std::string& options, const fs::path& kept) {
  fs::create_directories(kept);
  const std::string convert = Quoted(VellumixBinary()) + " convert {docx} -o {pdf} " + options;
  Audit audit;
  audit.output =
      Shell(Quoted(std::string(VLMX_SHARED_DIR) + "/tools/audit") + " --keep " + Quoted(kept.string()) +
            " --run " + Quoted(convert) + " " + Quoted(std::string(VLMX_SHARED_DIR) + "/corpus/documents"))
          .output;
  std::smatch match;
  const std::regex soundLine(R"(sound (\d+)/(\d+))");
  if (std::regex_search(audit.output, match, soundLine)) {
    audit.sound = std::stoi(match[1]);
    audit.total = std::stoi(match[2]);
  }
  return audit;
}

/// The lines of the checker that name a broken rule; notes of what the author must mend are not.
std::string BrokenRules(const fs::path& kept) {
  const std::string checker = std::string(VLMX_SOURCE_DIR) + "/tests/e2e/conformance/check_conformance.py";
  std::string broken;
  const std::string output =
      Shell("/usr/bin/python3 " + Quoted(checker) + " " + Quoted(kept.string()) + "/*.pdf").output;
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
                         ::testing::Values("--pdfa 2a", "--pdfa 1b", "--pdfua", "--pdfa 3b --pdfua"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c != '\0'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
}  // namespace conformance
