// The dynamic view on the whole corpus, as the command line makes it: every document keeps it,
// unless it holds what the view cannot show (comments, right-to-left or vertical text, editing
// restrictions), which the module log names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/win/scoped_user_profile.h"
#include "tests/support/corpus_documents.h"
#include "tests/support/shared_folder.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
using test_support::BuildDir;
using test_support::Bytes;
using test_support::CorpusDocuments;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// Word's process logs the module's lines at the information level.
constexpr const char* kLoggingSettings =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging]\n"
    "\"uEnablePendLogging\"=dword:00000008\n"
    "\"LogLevel\"=dword:00000002\n";

/// The module log below the profile's home.
constexpr const char* kLogPath = "/.local/state/vellumix/Orvel/Pendrix/QX/Pendrix/PendLog/WINWORDlog.txt";

/// The reasons for giving up the view that the view itself cannot help.
const std::set<std::string>& AcceptedReasons() {
  static const std::set<std::string> reasons{"Comments", "RTLReadingOrder", "VerticalText", "Editing"};
  return reasons;
}

/// Prints "styled" when some element carries the view's styles (an attribute object owned by
/// CSS), else "plain".
constexpr const char* kStyledScript =
    "import sys, pikepdf\n"
    "pdf = pikepdf.open(sys.argv[1])\n"
    "seen, styled, todo = set(), False, [pdf.Root.get('/StructTreeRoot')]\n"
    "while todo and not styled:\n"
    "  e = todo.pop()\n"
    "  if not isinstance(e, pikepdf.Dictionary) or e.objgen in seen and e.objgen != (0, 0): continue\n"
    "  seen.add(e.objgen)\n"
    "  a = e.get('/A')\n"
    "  for o in (a if isinstance(a, pikepdf.Array) else [a]):\n"
    "    if isinstance(o, pikepdf.Dictionary) and str(o.get('/O')).startswith('/CSS'): styled = True\n"
    "  k = e.get('/K')\n"
    "  todo.extend(k if isinstance(k, pikepdf.Array) else [k])\n"
    "print('styled' if styled else 'plain')\n";

bool HasPikepdf() { return RunShell("/usr/bin/python3 -c 'import pikepdf'").status == 0; }

/// The reasons that the log gives for giving up the view, in the order logged.
std::vector<std::string> LoggedReasons(const std::string& log) {
  static const std::regex reason("DynamicPDFCreationFailureReason->([A-Za-z]+)");
  std::vector<std::string> reasons;
  for (std::sregex_iterator it(log.begin(), log.end(), reason), end; it != end; ++it)
    reasons.push_back((*it)[1].str());
  return reasons;
}

/// What became of the view in one conversion of a document.
struct ViewOutcome {
  bool styled = false;
  std::vector<std::string> reasons;
  std::string failure;
};

class DynamicViewSurvival : public ::testing::Test {
 protected:
  void SetUp() override {
    if (CorpusDocuments().empty()) GTEST_SKIP() << test_support::kSharedFolderMissing;
    if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
    script_ = profile_.Home() + "/styled.py";
    std::ofstream(script_) << kStyledScript;
  }

  ViewOutcome Convert(const fs::path& document) {
    const std::string log = profile_.Home() + kLogPath;
    fs::remove(log);
    const std::string pdf = profile_.Home() + "/out.pdf";
    const RunResult run = RunShell(Quoted(BuildDir() + "/vellumix") + " convert " +
                                   Quoted(document.string()) + " -o " + Quoted(pdf));
    ViewOutcome outcome;
    if (run.status != 0) {
      outcome.failure = "conversion failed: " + run.output;
      return outcome;
    }
    outcome.styled = RunShell("/usr/bin/python3 " + Quoted(script_) + " " + Quoted(pdf)).output == "styled\n";
    outcome.reasons = LoggedReasons(Bytes(log));
    return outcome;
  }

  const win::ScopedUserProfile profile_{kLoggingSettings};
  std::string script_;
};

/// "" when the outcome is sound: the view kept, or given up only for reasons the view cannot help.
std::string Fault(const ViewOutcome& outcome) {
  if (!outcome.failure.empty()) return outcome.failure;
  for (const std::string& reason : outcome.reasons)
    if (AcceptedReasons().count(reason) == 0) return "given up for " + reason;
  if (!outcome.styled && outcome.reasons.empty()) return "plain, and the log names no reason";
  return "";
}

TEST_F(DynamicViewSurvival, EveryDocumentKeepsTheViewUnlessItHoldsWhatTheViewCannotShow) {
  std::vector<std::string> faults;
  int32_t styled = 0;
  for (const fs::path& document : CorpusDocuments()) {
    const ViewOutcome outcome = Convert(document);
    if (outcome.styled) ++styled;
    const std::string fault = Fault(outcome);
    if (!fault.empty()) faults.push_back(document.filename().string() + ": " + fault);
  }
  EXPECT_THAT(faults, ::testing::IsEmpty());
  EXPECT_GT(styled, 0) << "some document keeps the view";
}

}  // namespace
