/*
 * Tests how the broker client starts, binds its procedure tables, purges caches and stops, against
 * a fake library that records the names looked up. The client's state is shared by the whole
 * process, so the fixture shuts it down after each test and gives the next one a fresh fake and
 * user profile. Several tests compare the number of recorded lookups before and after a call,
 * which tells a new binding from a reused one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "module/hostlib/broker/broker_client.h"
#include "module/hostlib/broker/broker_error.h"
#include "module/hostlib/broker/cache_client.h"
#include "module/hostlib/broker/load_time_tables.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/hostlib/fake_libraries.h"

namespace {

using namespace vlmx::ZNR_NT_NMT;

class BrokerTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the client can still reach the
  // fake library while it shuts down. Some tests have shut it down already, so a repeated shutdown
  // must do no harm.
  ~BrokerTest() override { ZNRClientShutdown(); }

  long LookupsOf(std::string_view interfaceName) const {
    return std::count(libraries.lookups.begin(), libraries.lookups.end(), interfaceName);
  }

  win::ScopedUserProfile profile;
  fake::Libraries libraries;
};

/// Cached data that counts its purges.
class CountingCache : public CacheClient {
 public:
  CountingCache() : CacheClient(Broker().cacheClients) {}
  void Purge() override { ++purges; }
  int purges = 0;
};

TEST_F(BrokerTest, CachedDataIsPurgedWhenTheBrokerAsksAndWhenTheClientStops) {
  ASSERT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 1);
  EXPECT_TRUE(libraries.purgeCallbacks.empty()) << "nothing to purge, nothing registered";
  ZNRClientShutdown();
  // The cache has to exist before the client starts, since the start registers a purge callback
  // only when there is something to purge.
  CountingCache cache;
  ASSERT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 1);
  ASSERT_EQ(libraries.purgeCallbacks.size(), 1u);
  const auto [purge, context] = libraries.purgeCallbacks.front();
  purge(context);
  EXPECT_EQ(cache.purges, 1);
  ZNRClientShutdown();
  // One purge came from the callback and one from the shutdown.
  EXPECT_EQ(cache.purges, 2);
  EXPECT_TRUE(libraries.purgeCallbacks.empty()) << "the callback is taken back";
}

TEST_F(BrokerTest, SecondInitializeChangesNothing) {
  ASSERT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 1);
  const std::size_t lookups = libraries.lookups.size();
  // A null lookup could bind nothing, so the 1 shows that a running client returns before using
  // the argument.
  EXPECT_EQ(ZNRClientInitialize(nullptr), 1);
  EXPECT_EQ(libraries.lookups.size(), lookups);
  EXPECT_EQ(OffsetToPrimaryInstance(), 16);
  EXPECT_TRUE(IsClientReady());
}

TEST_F(BrokerTest, TablesAreBoundAgainOnlyWhenTheGenerationChanges) {
  ASSERT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 1);
  const long before = LookupsOf("ZNRStringInterface");
  EXPECT_TRUE(Interfaces().string.EnsureBound());
  EXPECT_EQ(LookupsOf("ZNRStringInterface"), before);
  // A changed counter makes the bound table stale, and the next EnsureBound looks up its four
  // procedures again.
  ++libraries.unregisterCounter;
  EXPECT_TRUE(Interfaces().string.EnsureBound());
  EXPECT_EQ(LookupsOf("ZNRStringInterface"), before + 4);
}

TEST_F(BrokerTest, WithoutACounterTablesAreBoundOnce) {
  libraries.hasUnregisterCounter = false;
  ASSERT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 1);
  EXPECT_EQ(CurrentGeneration(), -1);
  const long before = LookupsOf("ZNRMemoryInterface");
  EXPECT_TRUE(Interfaces().memory.EnsureBound());
  EXPECT_EQ(LookupsOf("ZNRMemoryInterface"), before);
}

TEST_F(BrokerTest, BindingStopsAtTheFirstMissingProcedureFromTheEnd) {
  ASSERT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 1);
  EXPECT_EQ(ZNRBindInterfaceProcs(nullptr, 0, "ZNRStringInterface", nullptr), 1);
  libraries.lookups.clear();
  libraries.missingProcedures = {"ZNRDeleteStringAtomProc"};
  std::array<pdf::broker::Procedure, 4> table{};
  EXPECT_EQ(ZNRBindInterfaceProcs(pdf::broker::kStringMethods.data(), 4, "ZNRStringInterface", table.data()),
            0);
  // Binding runs from index 3 downwards and stops at the missing procedure at index 1, after three
  // lookups. Index 0 is never reached and stays null, while index 3 keeps what was bound.
  EXPECT_EQ(libraries.lookups.size(), 3u);
  EXPECT_EQ(table[0], nullptr);
  EXPECT_NE(table[3], nullptr);
}

TEST_F(BrokerTest, FailedStartLeavesTheClientUnbound) {
  libraries.missingProcedures = {"ZNRIsMultiThreaded"};
  EXPECT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 0);
  // A failed start must not keep the lookup, or the next start would take the client for a running
  // one.
  EXPECT_EQ(StoredLookup(), nullptr);
  libraries.missingProcedures.clear();
  EXPECT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 1);
}

TEST_F(BrokerTest, ColourConversionKeysLiveWhileTheClientIsBound) {
  EXPECT_EQ(Broker().colorConversionKeys.Atom(0), nullptr);
  ASSERT_EQ(ZNRClientInitialize(&fake::Libraries::Lookup), 1);
  EXPECT_NE(Broker().colorConversionKeys.Atom(27), nullptr);
  ZNRClientShutdown();
  EXPECT_EQ(Broker().colorConversionKeys.Atom(27), nullptr);
}

TEST(BrokerErrorTest, ErrorWithoutHandle) { EXPECT_STREQ(CZNRError().what(), "Invalid CZNRError"); }

TEST(LoadTimeTablesTest, RegistryHoldsTheTerminateObjectsInReverseOrder) {
  const TerminateRegistry& registry = Broker().registry;
  EXPECT_EQ(registry.Count(), 24);
  std::vector<std::string_view> names;
  // The list is walked from the newest entry, so the front name was registered last. No client is
  // started here: the registry is filled without one.
  for (const LazyTerminate* object = registry.Head(); object != nullptr; object = object->Next()) {
    names.push_back(object->Name());
    EXPECT_EQ(object->Priority(), 8);
  }
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(names.front(), "TDelVTabList<_t_GWPSEmitterInterface>");
  EXPECT_EQ(names.back(), "CQLVGStatePortTerminate");
  const auto position = [&](std::string_view name) { return std::find(names.begin(), names.end(), name); };
  EXPECT_LT(position("GPColorConvSegmentTerminate"), position("GPLineSegmentTerminate"));
}

}  // namespace
