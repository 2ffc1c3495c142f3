#include <gtest/gtest.h>

#include "module/hostlib/host_library_start.h"
#include "module/hostlib/sibling_libraries.h"
#include "module/include/hft_table.h"
#include "module/include/host_library_loader.h"
#include "module/logging/process_cache.h"
#include "platform/win/atoms.h"
#include "platform/win/files.h"
#include "platform/win/module_table.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/hostlib/fake_libraries.h"

namespace {

using namespace vlmx;
using Calls = std::vector<std::string>;

const Calls kStartOrder = {"ZNRInitialize4", "MOXInitialize", "QLVInitialize",      "JPXKitInit",
                           "VRN_Initialize", "GWInit",        "ZNRUtilsInitialize", "KDXLInitFriends"};
const Calls kStopOrder = {"KDXLTermFriends", "ZNRUtilsTerminate", "GWCleanup",    "VRN_Terminate",
                          "JPXKitShutDown",  "QLVTerminate",      "MOXTerminate", "ZNRTerminate"};

bool EndsWith(const std::u16string& text, std::u16string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class LoaderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    UnloadHostLibrary();
    ClearHostLibraryLoadMark();
  }

  bool AnyLibraryLoaded() const {
    for (const std::u16string& file : fake::LibraryFiles()) {
      if (win::GetModuleHandleW(file) != nullptr) return true;
    }
    return false;
  }

  bool AllTablesFetched() const {
    for (std::size_t i = 0; i < pdf::kTableCount; ++i) {
      if (HostTables().entries[i].table == nullptr) return false;
    }
    return true;
  }

  void ExpectNothingLeftLoaded() {
    EXPECT_FALSE(AnyLibraryLoaded());
    EXPECT_EQ(HostTables()[pdf::Table::Core].table, nullptr);
    EXPECT_EQ(KDXLInitUseCount(), 0);
    EXPECT_NE(win::FindAtomW(u"KDXLAlreadyLoaded"), 0);
  }

  win::ScopedUserProfile profile;
  fake::Libraries libraries;
};

TEST_F(LoaderTest, LoadsStartsAndFetchesInOrder) {
  EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 1);
  EXPECT_EQ(libraries.calls, kStartOrder);
  EXPECT_TRUE(g_HostLibraryLoaderState.hostLoadAttempted);
  EXPECT_TRUE(IsHostLibraryStarted());
  EXPECT_TRUE(AllTablesFetched());
  EXPECT_EQ(HostTables()[pdf::Table::FTDocCreationPrivate].version, 0x800D0000u);

  EXPECT_EQ(libraries.recordSize, 136u);
  EXPECT_EQ(libraries.recordEntries, 1);
  EXPECT_TRUE(EndsWith(libraries.cmapFolder, u"\\Resource\\CMap"));
  EXPECT_TRUE(EndsWith(libraries.unicodeFolder, u"\\Resource\\TypeSupport\\Unicode"));
  EXPECT_TRUE(EndsWith(libraries.fontList, u"\\Orvel\\Pendrix\\Vellumix QX\\Cache\\OrvelFnt00.lst"));
  EXPECT_TRUE(EndsWith(libraries.commonFontList, u"\\Cache\\OrvelFntComm.lst"));
  EXPECT_TRUE(EndsWith(libraries.systemFontList, u"\\Cache\\OrvelFntSys.lst"));
}

TEST_F(LoaderTest, SecondAttemptLoadsNothing) {
  EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 1);
  libraries.calls.clear();
  EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 0);
  EXPECT_TRUE(libraries.calls.empty());
}

TEST_F(LoaderTest, EngineResultWhenAskedForTheEngine) {
  HostLibraryLoaderState state;
  EXPECT_EQ(EnsureHostLibraryLoaded(state, true), 0);
  state.loadEngine = [](HostLibraryLoaderState&) { return int32_t{0x101}; };
  EXPECT_EQ(EnsureHostLibraryLoaded(state, true), 1);
}

TEST_F(LoaderTest, UnloadStopsInReverseOrderAndForgetsTheTables) {
  ASSERT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 1);
  libraries.calls.clear();
  UnloadHostLibrary();
  EXPECT_EQ(libraries.calls, kStopOrder);
  EXPECT_FALSE(AnyLibraryLoaded());
  EXPECT_FALSE(IsHostLibraryStarted());
  EXPECT_EQ(HostTables()[pdf::Table::StructRead].table, nullptr);
}

TEST_F(LoaderTest, MissingSiblingFailsTheLoadWithNothingLoaded) {
  const std::u16string before = win::GetCurrentDirectoryW();
  win::RemoveBuiltinModule(u"VRN.DLL");
  EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 0);
  ExpectNothingLeftLoaded();
  EXPECT_TRUE(libraries.calls.empty());
  EXPECT_EQ(win::GetCurrentDirectoryW(), before);
}

TEST_F(LoaderTest, MissingEntryPointFailsTheLoadWithNothingLoaded) {
  for (const auto& [file, entry] :
       {std::pair{u"MOX.DLL", "MOXTerminate"}, std::pair{u"ZNR.DLL", "ZNRGetGetProcAddress"}}) {
    fake::Libraries fresh;
    win::RemoveBuiltinExport(file, entry);
    EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 0);
    ExpectNothingLeftLoaded();
    ClearHostLibraryLoadMark();
  }
}

TEST_F(LoaderTest, MissingTableFailsTheLoadAndStopsWhatItStarted) {
  libraries.missingTables = {"CoreUtil"};
  EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 0);
  ExpectNothingLeftLoaded();
  const Calls startedThenStopped = [] {
    Calls calls = kStartOrder;
    calls.insert(calls.end(), kStopOrder.begin(), kStopOrder.end());
    return calls;
  }();
  EXPECT_EQ(libraries.calls, startedThenStopped);
}

TEST_F(LoaderTest, FailedStartUndoesItsSteps) {
  libraries.failingEntries = {"QLVInitialize"};
  EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 0);
  EXPECT_EQ(libraries.calls,
            (Calls{"ZNRInitialize4", "MOXInitialize", "QLVInitialize", "MOXTerminate", "ZNRTerminate"}));
  ExpectNothingLeftLoaded();
}

TEST_F(LoaderTest, FriendsFailureIsReportedAndUndone) {
  libraries.initFriendsResult = 7;
  EXPECT_EQ(LoadHostLibrary(), false);
  const Calls undo = {"ZNRUtilsTerminate", "GWCleanup",    "VRN_Terminate", "JPXKitShutDown",
                      "QLVTerminate",      "MOXTerminate", "ZNRTerminate"};
  EXPECT_EQ(Calls(libraries.calls.begin() + static_cast<long>(kStartOrder.size()), libraries.calls.end()),
            undo);
  EXPECT_FALSE(AnyLibraryLoaded());
}

TEST_F(LoaderTest, LibraryOfAnotherComponentIsBorrowedAndLeftLoaded) {
  const win::HMODULE borrowed = win::LoadLibraryW(pdf::kHostLibraryFile);
  EXPECT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 1);
  EXPECT_TRUE(libraries.calls.empty());
  EXPECT_EQ(win::GetModuleHandleW(u"MOX.DLL"), nullptr);
  EXPECT_TRUE(AllTablesFetched());
  UnloadHostLibrary();
  EXPECT_EQ(win::GetModuleHandleW(pdf::kHostLibraryFile), borrowed);
  EXPECT_EQ(HostTables()[pdf::Table::Core].table, nullptr);
  win::FreeLibrary(borrowed);
}

TEST_F(LoaderTest, BorrowedLibraryWithoutTablesIsAFailedLoad) {
  const win::HMODULE borrowed = win::LoadLibraryW(pdf::kHostLibraryFile);
  libraries.missingTables = {"StructRead"};
  EXPECT_FALSE(LoadHostLibrary());
  EXPECT_FALSE(IsHostLibraryStarted());
  EXPECT_EQ(HostTables()[pdf::Table::PdfObj].table, nullptr);
  win::FreeLibrary(borrowed);
}

TEST(LoaderInstallTest, EmptyInstallFolderMeansNotInstalled) {
  win::ScopedUserProfile profile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvel\\Pendrix Kalvester\\QX]\n\"InstallPath\"=\"\"\n");
  fake::Libraries libraries;
  EXPECT_FALSE(LoadHostLibrary());
  EXPECT_TRUE(libraries.calls.empty());
  EXPECT_EQ(win::GetModuleHandleW(u"MOX.DLL"), nullptr);
}

TEST(LoaderInstallTest, SiblingsComeFromTheX64FolderOfA32BitProduct) {
  const ScopedFreshProcessCaches freshCaches;
  win::ScopedUserProfile profile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel "
      "Pendrix\\QX\\Installer]\n\"Is64BitProduct\"=dword:00000000\n");
  fake::Libraries libraries;
  ASSERT_TRUE(LoadSiblingLibraries(u"Z:\\opt\\conv"));
  EXPECT_EQ(win::GetModuleFileNameW(win::GetModuleHandleW(u"MOX.DLL")), u"Z:\\opt\\conv\\x64\\MOX.DLL");
  FreeSiblingLibraries();
}

TEST_F(LoaderTest, SiblingsComeFromTheInstallFolderOfA64BitProduct) {
  const ScopedFreshProcessCaches freshCaches;
  ASSERT_TRUE(IsHostProduct64Bit());
  ASSERT_TRUE(LoadSiblingLibraries(u"Z:\\opt\\conv"));
  EXPECT_EQ(win::GetModuleFileNameW(win::GetModuleHandleW(u"MOX.DLL")), u"Z:\\opt\\conv\\MOX.DLL");
  FreeSiblingLibraries();
}

}  // namespace
