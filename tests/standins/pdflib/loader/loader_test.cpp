// The library as the module's own loader finds, starts and stops it.
#include <gtest/gtest.h>

#include "module/hostlib/host_library_start.h"
#include "module/include/hft_table.h"
#include "module/include/host_library_loader.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/host_library.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/module_table.h"
#include "platform/win/scoped_user_profile.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/install.h"

namespace {

using namespace vlmx;

class LoaderTest : public ::testing::Test {
 protected:
  /// The module's own file, which the loader asks for, stands loaded as in Word's process.
  static constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

  void SetUp() override {
    standins::pdflib::Install();
    win::RegisterBuiltinModule(kModuleFile, {});
    win::LoadLibraryW(kModuleFile);
  }
  void TearDown() override {
    UnloadHostLibrary();
    ClearHostLibraryLoadMark();
    standins::pdflib::Install();
    // Gives back the load made in SetUp, and must come before the module's registration is
    // removed.
    win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
    win::RemoveBuiltinModule(kModuleFile);
  }

  static bool AllTablesFetched() {
    for (std::size_t i = 0; i < pdf::kTableCount; ++i) {
      if (HostTables().entries[i].table == nullptr) return false;
    }
    return true;
  }

  win::ScopedUserProfile profile_;
};

TEST_F(LoaderTest, TheModulesLoaderStartsTheLibraryAndCallsThroughItsTables) {
  ASSERT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 1);
  EXPECT_TRUE(IsHostLibraryStarted());
  EXPECT_TRUE(standins::pdflib::LibraryStarted());
  EXPECT_TRUE(AllTablesFetched());

  // Create, CreateRoot and Root are called through the fetched tables, so equal roots show that
  // they work on the same document.
  const pdf::Document document = CallHost(pdf::DocModel::Create);
  pdf::Element root;
  CallHost(pdf::StructWrite::CreateRoot, document, &root);
  pdf::Element found;
  EXPECT_TRUE(CallHost(pdf::StructRead::Root, document, &found));
  EXPECT_EQ(found, root);

  // The document is still open here; unloading has to close it, as the open count of 0 shows.
  UnloadHostLibrary();
  EXPECT_FALSE(standins::pdflib::LibraryStarted());
  EXPECT_EQ(standins::pdflib::OpenDocumentCount(), 0u);
  EXPECT_EQ(win::GetModuleHandleW(pdf::kHostLibraryFile), nullptr);
}

TEST_F(LoaderTest, AMissingSiblingOrExportFailsTheLoadWithNothingLeftLoaded) {
  struct Case {
    std::u16string library;
    std::string exportName;  // empty: the whole library is missing
  };
  const Case cases[] = {
      {u"VRN.DLL", ""}, {u"ZNR.DLL", "ZNRGetGetProcAddress"}, {u"OrvelKDXL.dll", "KDXLInitFriends"}};
  for (const Case& c : cases) {
    // Restores what the case before took away, so that just one thing is missing each time.
    standins::pdflib::Install();
    if (c.exportName.empty())
      win::RemoveBuiltinModule(c.library);
    else
      win::RemoveBuiltinExport(c.library, c.exportName);
    // Clears the mark left by the previous attempt, so the loader tries again.
    ClearHostLibraryLoadMark();
    EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 0) << "without " << c.exportName;
    EXPECT_FALSE(IsHostLibraryStarted());
    EXPECT_FALSE(standins::pdflib::LibraryStarted());
    for (const pdf::SiblingEntries& sibling : pdf::kSiblings) {
      // The module table knows the file by its name without the first character that the entry
      // carries.
      EXPECT_EQ(win::GetModuleHandleW(sibling.file.substr(1)), nullptr);
    }
    EXPECT_EQ(win::GetModuleHandleW(pdf::kHostLibraryFile), nullptr);
  }
}

}  // namespace
