// The corpus audit: every document converted by the command line and checked by an outside
// reader that shares no code with the converter.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include "tests/support/shared_folder.h"

namespace {

namespace fs = std::filesystem;

/// The corpora as they are shared: every one of their documents must be converted soundly.
constexpr int kDocuments = 50;
constexpr int kHostileDocuments = 19;

struct AuditSummary {
  int sound = -1;
  int total = -1;
  std::map<std::string, double> scores;
  std::string output;
};

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

/// Runs the audit and reads its last line: "sound N/M name value name value ...". `options` go to
/// every conversion.
AuditSummary RunAudit(const std::string& corpus, bool hostile, const std::string& options = "") {
  const std::string build = std::getenv("VLMX_BUILD_DIR") != nullptr ? std::getenv("VLMX_BUILD_DIR") : ".";
  const std::string convert = Quoted(build + "/vellumix") + " convert " + options + "{docx} -o {pdf}";
  const std::string command = Quoted(std::string(VLMX_SHARED_DIR) + "/tools/audit") +
                              (hostile ? " --hostile" : "") + " --run " + Quoted(convert) + " " +
                              Quoted(corpus) + " 2>&1";
  AuditSummary summary;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) summary.output += buffer;
    ::pclose(pipe);
  }
  std::istringstream lines(summary.output);
  std::string line;
  const std::regex soundLine(R"(^sound (\d+)/(\d+)(.*)$)");
  const std::regex score(R"(([a-z]+) ([0-9.]+))");
  for (std::smatch match; std::getline(lines, line);) {
    if (!std::regex_match(line, match, soundLine)) continue;
    summary.sound = std::stoi(match[1]);
    summary.total = std::stoi(match[2]);
    const std::string rest = match[3];
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), score); it != std::sregex_iterator(); ++it)
      summary.scores[(*it)[1]] = std::stod((*it)[2]);
  }
  return summary;
}

/// The headings score of the plain route, where paragraphs take their style's role.
constexpr double kHeadingsWithStyleRoles = 91.0;
/// The headings score of the dynamic view, whose title detection makes one heading of the corpus
/// (a paragraph in Word's Subtitle style under the title) the document's subtitle.
constexpr double kHeadingsWithTitleDetection = 98.0;

/// Order, lists, tables, alternative texts, links and notes are whole; headings at least
/// `headings`.
void ExpectStructureScores(AuditSummary& summary, double headings) {
  for (const char* score : {"order", "lists", "tables", "alt", "links", "notes"})
    EXPECT_GE(summary.scores[score], 99.0) << score << "\n" << summary.output;
  EXPECT_GE(summary.scores["headings"], headings) << summary.output;
}

/// The corpus and its audit live beside the repository; Word's stand-in is built from it.
bool CanAudit(const std::string& corpus, std::string* why) {
  if (!fs::is_directory(corpus) || !fs::exists(std::string(VLMX_SHARED_DIR) + "/tools/audit")) {
    *why = test_support::kSharedFolderMissing;
    return false;
  }
  if (!fs::exists(std::string(VLMX_SOURCE_DIR) + "/standins/word/install.h")) {
    *why = "this build has no Word application to open the documents";
    return false;
  }
  return true;
}

TEST(CorpusAudit, DocumentsConvertSoundly) {
  const std::string corpus = std::string(VLMX_SHARED_DIR) + "/corpus/documents";
  if (std::string why; !CanAudit(corpus, &why)) GTEST_SKIP() << why;
  AuditSummary summary = RunAudit(corpus, false);
  ASSERT_GE(summary.total, kDocuments) << summary.output;
  EXPECT_EQ(summary.sound, summary.total) << summary.output;
  EXPECT_GE(summary.scores["text"], 95.0) << summary.output;
  EXPECT_GE(summary.scores["pages"], 85.0) << summary.output;
  ExpectStructureScores(summary, kHeadingsWithTitleDetection);
}

// Without the dynamic view the structure pass gives each paragraph its style's role, so the two
// documents whose headings come only from a direct outline level lose them.
TEST(CorpusAudit, ThePlainRouteConvertsSoundlyWithItsStructure) {
  const std::string corpus = std::string(VLMX_SHARED_DIR) + "/corpus/documents";
  if (std::string why; !CanAudit(corpus, &why)) GTEST_SKIP() << why;
  AuditSummary summary = RunAudit(corpus, false, "--no-dynamic-view ");
  ASSERT_GE(summary.total, kDocuments) << summary.output;
  EXPECT_EQ(summary.sound, summary.total) << summary.output;
  EXPECT_GE(summary.scores["text"], 99.0) << summary.output;
  EXPECT_GE(summary.scores["pages"], 85.0) << summary.output;
  ExpectStructureScores(summary, kHeadingsWithStyleRoles);
}

TEST(CorpusAudit, HostileDocumentsGiveASoundPdfOrACleanRefusal) {
  const std::string corpus = std::string(VLMX_SHARED_DIR) + "/corpus/hostile";
  if (std::string why; !CanAudit(corpus, &why)) GTEST_SKIP() << why;
  const AuditSummary summary = RunAudit(corpus, true);
  ASSERT_GE(summary.total, kHostileDocuments) << summary.output;
  EXPECT_EQ(summary.sound, summary.total) << summary.output;
}

}  // namespace
