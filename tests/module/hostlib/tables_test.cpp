#include <gtest/gtest.h>

#include "platform/pdf/call_hook.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/invoke.h"
#include "platform/pdf/table_builder.h"

namespace {

using pdf::Operation;
using pdf::Table;

constexpr Operation<int32_t(int32_t, int32_t)> kAdd{Table::DocModel, 7};
constexpr Operation<int32_t(int32_t)> kNeverBound{Table::DocModel, 900};

template <typename Function>
concept BindsToAdd = requires(pdf::TableBuilder& tables, Function f) {
  tables.Bind(kAdd, f);
};

void ThrowMarker() { throw 42; }

struct Frame {
  Frame() { pdf::PushErrorFrame(nullptr, &ThrowMarker); }
  ~Frame() { pdf::PopErrorFrame(); }
};

class TablesTest : public ::testing::Test {
 protected:
  TablesTest() {
    tables.Bind(kAdd, [](int32_t a, int32_t b) { return a + b; });
  }
  pdf::TableBuilder tables;
};

TEST_F(TablesTest, BoundSlotIsCalledWithItsSignature) {
  EXPECT_EQ(pdf::Invoke(tables.Get(Table::DocModel), kAdd, 2, 3), 5);
  static_assert(!BindsToAdd<int32_t (*)(int32_t)>, "a function of another signature must not bind");
  static_assert(!BindsToAdd<decltype([](double, double) { return 0.0; })>);
}

TEST_F(TablesTest, UnboundSlotRaisesThroughTheFrame) {
  Frame frame;
  EXPECT_THROW(pdf::Invoke(tables.Get(Table::DocModel), kNeverBound, 1), int);
  EXPECT_EQ(pdf::LastRaisedErrorCode(), pdf::error::kUnboundSlot);
  EXPECT_EQ(pdf::LastRaisedError().message, "unbound slot DocModel 900");
}

TEST_F(TablesTest, MissingTableRaisesHostErrorWithoutAFrame) {
  try {
    pdf::Invoke(pdf::Hft{nullptr}, kAdd, 1, 2);
    FAIL() << "no error raised";
  } catch (const pdf::HostError& e) {
    EXPECT_EQ(e.Code(), pdf::error::kUnboundSlot);
  }
}

TEST_F(TablesTest, CallCounterCountsAndFailsTheNthCall) {
  pdf::CallCounter counter;
  pdf::ScopedCallHook hook(counter);
  counter.FailNthCallOf(kAdd, 2);
  const pdf::Hft doc = tables.Get(Table::DocModel);
  EXPECT_EQ(pdf::Invoke(doc, kAdd, 1, 1), 2);
  EXPECT_THROW(pdf::Invoke(doc, kAdd, 1, 1), pdf::HostError);
  EXPECT_EQ(pdf::Invoke(doc, kAdd, 1, 2), 3);
  EXPECT_EQ(counter.Count(kAdd), 3);
  EXPECT_EQ(counter.Total(), 3);
}

TEST_F(TablesTest, ScopedHookPutsThePreviousHookBack) {
  pdf::CallCounter outer, inner;
  pdf::ScopedCallHook outerHook(outer);
  {
    pdf::ScopedCallHook innerHook(inner);
    pdf::Invoke(tables.Get(Table::DocModel), kAdd, 1, 1);
  }
  pdf::Invoke(tables.Get(Table::DocModel), kAdd, 1, 1);
  EXPECT_EQ(inner.Total(), 1);
  EXPECT_EQ(outer.Total(), 1);
  EXPECT_EQ(pdf::InstalledCallHook(), &outer);
}

}  // namespace
