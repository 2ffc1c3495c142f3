// Loading the engine: a missing or failing engine is reported every time, a started one is kept.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/include/host_library_loader.h"
#include "module/workflow/engine_library.h"
#include "platform/engine/exports.h"
#include "platform/win/scoped_user_profile.h"
#include "standins/pdflib/tables/library_tables.h"

namespace {

using namespace vlmx;

// Registers two fake functions as the engine's module and checks when LoadEngineLibrary starts it,
// retries it or leaves it alone. A start needs the host tables, the registered module and a
// successful init call. The fakes are plain functions, so the tests steer and count them through
// these globals, which the fixture's constructor resets.
int32_t g_initResult = engine::kInitSucceeded;
int g_initCalls = 0;
int g_unloadCalls = 0;

int32_t FakeInitLibs(const pdf::EngineHftSet* tables) {
  ++g_initCalls;
  // Missing tables fail the start whatever result the test has chosen.
  return tables != nullptr ? g_initResult : engine::kInitFailed;
}
void FakeUnloadLibs() { ++g_unloadCalls; }

class EngineLibraryTest : public ::testing::Test {
 protected:
  EngineLibraryTest() {
    g_initCalls = 0;
    g_unloadCalls = 0;
    g_initResult = engine::kInitSucceeded;
  }
  // The loaded engine, the module registration and the host tables outlive a test, so all three
  // are undone here, the engine first while its module is still registered.
  ~EngineLibraryTest() override {
    UnloadEngineLibrary();
    win::RemoveBuiltinModule(engine::kEngineModuleName);
    ClearHostHfts();
  }
  static void RegisterEngine() {
    win::RegisterBuiltinModule(
        engine::kEngineModuleName,
        {{std::string(engine::kInitLibsExport), reinterpret_cast<win::FARPROC>(&FakeInitLibs)},
         {std::string(engine::kUnloadLibsExport), reinterpret_cast<win::FARPROC>(&FakeUnloadLibs)}});
  }
  static void StartHostTables() {
    SetCoreHft(standins::pdflib::CoreTable());
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(FetchHostHfts());
  }

  const win::ScopedUserProfile profile;
};

TEST_F(EngineLibraryTest, MissingEngineFailsEveryTime) {
  StartHostTables();
  EXPECT_FALSE(LoadEngineLibrary(g_HostLibraryLoaderState));
  // The second call shows that the first failure was not remembered as a success.
  EXPECT_FALSE(LoadEngineLibrary(g_HostLibraryLoaderState));
  EXPECT_EQ(EngineModule(), nullptr);
}

TEST_F(EngineLibraryTest, AFailedStartIsTriedAgainAndAStartedEngineIsKept) {
  StartHostTables();
  RegisterEngine();
  g_initResult = engine::kInitFailed;
  EXPECT_FALSE(LoadEngineLibrary(g_HostLibraryLoaderState));
  EXPECT_EQ(EngineModule(), nullptr);
  g_initResult = engine::kInitSucceeded;
  EXPECT_TRUE(LoadEngineLibrary(g_HostLibraryLoaderState));
  EXPECT_TRUE(LoadEngineLibrary(g_HostLibraryLoaderState));
  // One failed and one successful start; the third load found the engine running and did not start
  // it again.
  EXPECT_EQ(g_initCalls, 2);
  EXPECT_NE(EngineModule(), nullptr);
  UnloadEngineLibrary();
  EXPECT_EQ(g_unloadCalls, 1);
  EXPECT_EQ(EngineModule(), nullptr);
}

TEST_F(EngineLibraryTest, WithoutTheHostTablesTheEngineIsNotStarted) {
  RegisterEngine();
  EXPECT_FALSE(LoadEngineLibrary(g_HostLibraryLoaderState));
  EXPECT_EQ(g_initCalls, 0);
  EXPECT_EQ(EngineModule(), nullptr);
}

}  // namespace
