// The structure pass over the corpus documents with the dynamic view off: it succeeds without a
// swallowed error and the walk stays in step with Word's paragraphs to the last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "tests/module/rework/reworked_conversion.h"
#include "tests/support/shared_folder.h"

namespace {

using namespace rework_test;

std::filesystem::path CorpusFolder() {
  return std::filesystem::path(VLMX_SHARED_DIR) / "corpus" / "documents";
}

// Runs while GoogleTest registers the tests, before any test body, so it can't skip anything
// itself. Without the folder it returns one placeholder name, which gives a single test that
// reports the skip; an empty list would leave no test to do so.
std::vector<std::string> CorpusDocuments() {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(CorpusFolder())) return {"absent"};
  for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder()))
    if (entry.path().extension() == ".docx") names.push_back(entry.path().filename().string());
  // A directory is read in no fixed order. Sorting keeps the order of the tests the same on each
  // run.
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode matters because a .docx is a ZIP archive, and text mode would change line-end bytes
// on Windows. A file that can't be opened gives an empty string.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class CorpusWalk : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusWalk, StaysInStepWithWordToTheLastParagraph) {
  // Comes before the file is read, because the parameter is only the placeholder when the folder
  // is absent.
  if (!std::filesystem::is_directory(CorpusFolder())) GTEST_SKIP() << test_support::kSharedFolderMissing;
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(Bytes(CorpusFolder() / GetParam())));
  vlmx::g_pConversionContext->settings.setting0x56 = 1;
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_FALSE(conversion.Context().m_currentParagraph) << "Word paragraphs left over";
}

// GoogleTest allows only letters, digits and underscores in a test name, and each must be unique.
// "a-b.v2.docx" is cut at the first dot and becomes "a_b", so the documents' names must differ in
// the part before it.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.find('.'));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Documents, CorpusWalk, ::testing::ValuesIn(CorpusDocuments()), TestName);

}  // namespace
