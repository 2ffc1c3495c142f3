// The check of a temporary Word 97-2003 copy: real compound files handed over by a Word double
// are coloured and kept only when their main-text paragraphs match Word's count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "module/capture/doc_binary_patcher.h"
#include "module/capture/doc_patch_options.h"
#include "module/capture/temp_doc_copy.h"
#include "module/include/conversion_context.h"
#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"
#include "platform/com/storage/storage_interfaces.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/win/temp_folder.h"
#include "tests/support/shared_folder.h"
#include "tests/support/shell_run.h"

namespace {

using test_support::Bytes;

using namespace vlmx;
namespace fs = std::filesystem;

// What the document double returns for Paragraphs: a collection that knows nothing but its count,
// which the test chooses.
class Counted : public com::DispatchObject<Counted> {
 public:
  explicit Counted(int32_t count) : count_(count) {}
  static const com::MemberTable& Members() {
    using M = com::Member<Counted>;
    // A static inside the function is built once, at the first call, and shared by all objects of
    // the class. It ties the name that a caller asks for to the method that answers.
    static const com::MemberTable table(u"Counted", {M::Get(u"Count", &Counted::Count)});
    return table;
  }
  int32_t Count() { return count_; }

 private:
  int32_t count_;
};

/// Word's options: hidden text is not printed.
class Options : public com::DispatchObject<Options> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Options>;
    static const com::MemberTable table(u"Options", {M::Get(u"PrintHiddenText", &Options::PrintHiddenText)});
    return table;
  }
  bool PrintHiddenText() { return false; }
};

// Offers Options and nothing else, which is what the check needs from Word besides the document
// itself.
class Application : public com::DispatchObject<Application> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Application>;
    static const com::MemberTable table(u"Application", {M::Get(u"Options", &Application::Options)});
    return table;
  }
  // The word class is needed here: inside Application the plain name Options means this method and
  // hides the class of the same name.
  com::Ptr<com::IDispatch> Options() { return com::Make<class Options>(); }
};

/// A Word 97-2003 document stored at a path, with the paragraph count Word gives for it.
class Document : public com::DispatchObject<Document> {
 public:
  Document(std::u16string fullName, int32_t paragraphs)
      : fullName_(std::move(fullName)), paragraphs_(paragraphs) {}
  static const com::MemberTable& Members() {
    using M = com::Member<Document>;
    static const com::MemberTable table(u"Document", {
                                                         M::Get(u"FullName", &Document::FullName),
                                                         M::Get(u"SaveFormat", &Document::SaveFormat),
                                                         M::Get(u"Paragraphs", &Document::Paragraphs),
                                                     });
    return table;
  }
  std::u16string FullName() { return fullName_; }
  // In Word's numbering 0 is wdFormatDocument, the binary 97-2003 format.
  int32_t SaveFormat() { return 0; }
  com::Ptr<com::IDispatch> Paragraphs() { return com::Make<Counted>(paragraphs_); }

 private:
  std::u16string fullName_;
  int32_t paragraphs_;
};

std::string Corpus(const char* name) { return std::string(VLMX_SHARED_DIR) + "/corpus/word97/" + name; }

// Builds the conversion context by hand instead of going through the route, so CheckTempDocCopy
// can be tried alone with doubles for Word and its document. A test sets docPrep().document and
// then reads the result from the context's settings.
class TempDocCopyTest : public ::testing::Test {
 protected:
  TempDocCopyTest() {
    g_pConversionContext = new CConversionContext();
    g_pConversionContext->wordApp = com::Ptr<com::IDispatch>(com::Make<Application>().Get());
    g_pConversionContext->docPrep = MakeDocPrepContext(false);
    // The table spans the same colours as slot 0 of first and last in MatchingCount; the two have
    // to stay equal, or the count worked out there would not fit the check.
    docPrep().elementTables.push_back(
        std::make_unique<CElementTable>(PackColor(3, 0, 0), PackColor(119, 151, 0), 0, 1));
  }
  // One test deletes the context itself, so this call also has to cope with there being none.
  ~TempDocCopyTest() override { DeleteConversionContext(); }
  DocPrepContext& docPrep() { return *g_pConversionContext->docPrep; }

  /// The paragraph count at which the patcher's final colour matches, read from a patch of a
  /// copy of the file: one less than the index of that colour.
  static int32_t MatchingCount(const std::string& file, const std::string& scratch) {
    // The patcher changes the file in place, so it gets a scratch copy and the shared corpus file
    // stays as it is.
    fs::copy_file(file, scratch, fs::copy_options::overwrite_existing);
    // The entries of first and last belong together by position: first gives the start of a colour
    // range and last its limit.
    constexpr uint32_t first[8] = {PackColor(3, 0, 0),
                                   PackColor(43, 183, 0),
                                   PackColor(143, 243, 0),
                                   0,
                                   0,
                                   PackColor(223, 211, 0),
                                   PackColor(123, 151, 0),
                                   0};
    constexpr uint32_t last[8] = {PackColor(119, 151, 0),
                                  PackColor(219, 211, 0),
                                  PackColor(147, 243, 0),
                                  PackColor(4, 0, 0),
                                  0,
                                  PackColor(139, 243, 0),
                                  PackColor(39, 183, 0),
                                  0};
    DocPatchOptions options;
    options.colours = first;
    options.limits = last;
    // Matches the Options double, whose PrintHiddenText is false, so that this patch and the one
    // in the check treat hidden text alike.
    options.printHidden = 0;
    options.deletedSel = 0;
    CDocBinaryPatcher patcher;
    patcher.Run(win::FromNativePath(scratch), options);
    fs::remove(scratch);
    // The check expects the colour after the last paragraph's: if the patch ends at index 12, this
    // gives 11, and a document with 11 paragraphs expects index 12.
    return IndexFromColor(static_cast<int32_t>(patcher.GetMainStoryColor())) - 1;
  }

  const win::ScopedUserProfile profile_;
};

TEST_F(TempDocCopyTest, ACopyWhoseParagraphsMatchWordsCountIsKeptColouredAndGoesWithTheRequest) {
  const std::string file = Corpus("poi-simple-list.doc");
  if (!fs::exists(file)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  const int32_t count =
      MatchingCount(file, profile_.Home() + "/scratch-" + std::to_string(::getpid()) + ".doc");
  // A count of 0 or less would mean that the patch coloured no paragraph, and the test below would
  // prove nothing.
  ASSERT_GT(count, 0);
  docPrep().document = com::Ptr<com::IDispatch>(com::Make<Document>(win::FromNativePath(file), count).Get());
  EXPECT_TRUE(CheckTempDocCopy(docPrep(), false));
  // Copied into a string of its own, since the view's text belongs to the context that is deleted
  // before the last check.
  const std::u16string kept(g_pConversionContext->settings.tempCopyPath.View());
  ASSERT_FALSE(kept.empty());
  const std::string keptFile = *win::ToNativePath(kept);
  EXPECT_TRUE(fs::exists(keptFile));
  EXPECT_NE(Bytes(keptFile), Bytes(file)) << "the copy carries the colour ids";
  DeleteConversionContext();
  EXPECT_FALSE(fs::exists(keptFile)) << "the copy serves one request";
}

TEST_F(TempDocCopyTest, ACopyThatCountsOtherParagraphsThanWordIsDeletedAndLeavesNoPath) {
  const std::string file = Corpus("poi-simple-list.doc");
  if (!fs::exists(file)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  const int32_t count =
      MatchingCount(file, profile_.Home() + "/scratch-" + std::to_string(::getpid()) + ".doc");
  // One paragraph more than the patch reaches moves the expected colour on by one index, the
  // smallest difference the check has to catch.
  docPrep().document =
      com::Ptr<com::IDispatch>(com::Make<Document>(win::FromNativePath(file), count + 1).Get());
  // True does not mean that a copy was kept, as this case shows; the path in the settings tells
  // that. False is the answer that asks for a copy through Word, as for the Word 95 file below.
  EXPECT_TRUE(CheckTempDocCopy(docPrep(), false));
  EXPECT_TRUE(g_pConversionContext->settings.tempCopyPath.Empty()) << "only a kept copy leaves a path";
}

TEST_F(TempDocCopyTest, AWord95FileAsksForTheCopyThroughWord) {
  const std::string file = Corpus("poi-Word95.doc");
  if (!fs::exists(file)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  docPrep().document = com::Ptr<com::IDispatch>(com::Make<Document>(win::FromNativePath(file), 3).Get());
  EXPECT_FALSE(CheckTempDocCopy(docPrep(), false));
  EXPECT_EQ(g_pConversionContext->tempDocCopyWord95, 1);
  EXPECT_TRUE(g_pConversionContext->settings.tempCopyPath.Empty());
}

TEST_F(TempDocCopyTest, TheExpectedColourWrapsAtTheEndOfTheMainTextRange) {
  struct Case {
    int32_t paragraphs;
    int32_t expectedIndex;
  };
  // The expected index is the count modulo 2500, plus 1: 2499 gives 2500, 2500 gives 0 + 1 = 1,
  // and 4999 gives 2499 + 1 = 2500 again.
  for (const Case c : {Case{1, 2}, Case{2498, 2499}, Case{2499, 2500}, Case{2500, 1}, Case{4999, 2500}}) {
    SCOPED_TRACE(c.paragraphs);
    // The path names no real file, because this comparison uses the document's paragraph count and
    // not its contents.
    docPrep().document = com::Ptr<com::IDispatch>(com::Make<Document>(u"Z:\\none.doc", c.paragraphs).Get());
    EXPECT_FALSE(MainStoryColorMismatch(docPrep(), static_cast<uint32_t>(ColorFromIndex(c.expectedIndex))));
    // The next index must be refused in each case, also for 2499 and 4999 paragraphs, where it is
    // 2501 and lies beyond the point of the wrap.
    EXPECT_TRUE(
        MainStoryColorMismatch(docPrep(), static_cast<uint32_t>(ColorFromIndex(c.expectedIndex + 1))));
  }
}

}  // namespace
