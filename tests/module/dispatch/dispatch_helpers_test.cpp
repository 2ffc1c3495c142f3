// The late-bound helpers against a member-table stand-in.
#include <gtest/gtest.h>

#include "module/workflow/dispatch_helpers.h"
#include "platform/com/call_hook.h"
#include "platform/com/error_observer.h"
#include "platform/com/task_memory.h"
#include "tests/platform/com/sample_object.h"

namespace {

using com::Variant;
using vlmx::DispatchCallMethodByName;
using vlmx::DispatchGetPropertyByName;
using vlmx::DispatchPutPropertyByName;

// The test framework builds a new fixture for each test, so each one starts with an untouched
// object: a put in one test cannot change the Count or the items another one reads.
class DispatchHelpersTest : public ::testing::Test {
 protected:
  // The pointer is borrowed; object_ keeps the reference for the length of the test.
  com::IDispatch* Object() { return object_.Get(); }

  com::Ptr<sample::SampleObject> object_ = com::Make<sample::SampleObject>();
  // Starts as a value, so that the tests see the helpers initialise it.
  Variant result_{int32_t{-5}};
};

TEST_F(DispatchHelpersTest, ReadsPropertiesAndCallsMethodsWithArguments) {
  ASSERT_EQ(DispatchGetPropertyByName(Object(), u"Count", &result_, 0), com::S_OK);
  EXPECT_EQ(result_.lVal, 3);
  // After the result comes the number of arguments, then a type and a value for each of them. Here
  // one VT_I4 index of 2 reads 30.
  ASSERT_EQ(DispatchGetPropertyByName(Object(), u"Item", &result_, 1, com::VT_I4, 2), com::S_OK);
  EXPECT_EQ(result_.lVal, 30);
  ASSERT_EQ(DispatchCallMethodByName(Object(), u"Add", &result_, 2, com::VT_I4, 4, com::VT_I2, 5), com::S_OK);
  EXPECT_EQ(result_.lVal, 9) << "the first pair is the first argument";
  com::Bstr text(u"7");
  ASSERT_EQ(DispatchCallMethodByName(Object(), u"Add", &result_, 1, com::VT_BSTR, text.Get()), com::S_OK);
  EXPECT_EQ(result_.lVal, 17);
  // 1.25 and 2.5 are exact in binary, so the result can be compared without a tolerance.
  ASSERT_EQ(DispatchCallMethodByName(Object(), u"Twice", &result_, 1, com::VT_R4, 1.25f), com::S_OK);
  EXPECT_EQ(result_.dblVal, 2.5) << "a float reaches the member as the float it was";
}

// The flags are those of IDispatch: 1 calls a method, 2 reads a property, and 3 allows both. A
// member of the wrong kind therefore costs two invocations per helper call, which brings the
// counter to 2 and then to 4.
TEST_F(DispatchHelpersTest, ReadsAMemberOfTheOtherKindOnTheSecondAttempt) {
  com::InvokeCounter counter;
  ASSERT_EQ(DispatchGetPropertyByName(Object(), u"ReadAsMethod", &result_, 0), com::S_OK);
  EXPECT_EQ(result_.lVal, 3);
  EXPECT_EQ(counter.Count(), 2) << "flags 2 failed, flags 3 read it";
  ASSERT_EQ(DispatchCallMethodByName(Object(), u"Count", &result_, 0), com::S_OK);
  EXPECT_EQ(result_.lVal, 3);
  EXPECT_EQ(counter.Count(), 4);
}

TEST_F(DispatchHelpersTest, EmptyTypeStandsAloneForAnOmittedArgument) {
  // Two arguments are counted but only three items follow: VT_EMPTY has no value after it, and the
  // next item is already the type of the second argument.
  ASSERT_EQ(DispatchCallMethodByName(Object(), u"Pair", &result_, 2, com::VT_EMPTY, com::VT_I4, 5),
            com::S_OK);
  EXPECT_FALSE(object_->pairFirst.has_value());
  EXPECT_EQ(object_->pairSecond, 5);
}

TEST_F(DispatchHelpersTest, RefusesUnsupportedOrIllFittingPairsBeforeInvoking) {
  com::InvokeCounter counter;
  struct Case {
    const char* what;
    com::HRESULT hr;
  };
  com::Bstr text(u"x");
  // The calls run while this table is being filled, so the counter has to exist before it. A
  // refusal still empties result_, which held -5 at the start.
  const Case cases[] = {
      {"VT_CY", DispatchCallMethodByName(Object(), u"Add", &result_, 1, com::VT_CY, 1)},
      {"VT_NULL", DispatchCallMethodByName(Object(), u"Add", &result_, 1, com::VT_NULL, 1)},
      {"array of I4", DispatchCallMethodByName(Object(), u"Sum", &result_, 1, com::VT_ARRAY | com::VT_I4,
                                               static_cast<com::SAFEARRAY*>(nullptr))},
      {"string as VT_I4", DispatchCallMethodByName(Object(), u"Add", &result_, 1, com::VT_I4, text.Get())},
      {"fewer pairs than counted", DispatchCallMethodByName(Object(), u"Add", &result_, 2, com::VT_I4, 1)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.hr, com::E_FAIL) << c.what;
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_EQ(result_.vt, com::VT_EMPTY);
}

TEST_F(DispatchHelpersTest, UnknownNameComesBackUnchangedWithAnEmptyResult) {
  com::ErrorRecorder recorder;
  // The name lookup's own code comes through instead of a general E_FAIL, so a caller can tell a
  // member that does not exist from one that failed.
  EXPECT_EQ(DispatchGetPropertyByName(Object(), u"CompatibilityMode", &result_, 0), com::DISP_E_UNKNOWNNAME);
  EXPECT_EQ(result_.vt, com::VT_EMPTY);
  EXPECT_EQ(recorder.Gaps().size(), 1u) << "the stand-in lacks a member the module asks for";
}

TEST_F(DispatchHelpersTest, BothAttemptsFailingGiveTheSecondCode) {
  com::InvokeCounter counter;
  // The second invocation is made to fail with E_ABORT, which is the second attempt of the first
  // helper call, and that code is returned. The next helper call makes invocations 3 and 4, where
  // the member's own E_FAIL comes back.
  counter.FailCall(2, com::E_ABORT);
  EXPECT_EQ(DispatchCallMethodByName(Object(), u"Fail", &result_, 0), com::E_ABORT);
  EXPECT_EQ(DispatchCallMethodByName(Object(), u"Fail", &result_, 0), com::E_FAIL);
  EXPECT_EQ(counter.Count(), 4);
}

TEST_F(DispatchHelpersTest, PutPassesTheValueAsItIsAndIndexesBeforeIt) {
  const Variant value(int32_t{77});
  // The index 0 goes in as a counted pair, while the value to store has its own parameter and is
  // not counted.
  ASSERT_EQ(DispatchPutPropertyByName(Object(), u"Item", &value, 1, com::VT_I4, 0), com::S_OK);
  EXPECT_EQ(object_->items[0], 77);

  const Variant text(u"12");
  const com::BSTR before = text.bstrVal;
  ASSERT_EQ(DispatchPutPropertyByName(Object(), u"Count", &text, 0), com::S_OK);
  EXPECT_EQ(object_->count, 12);
  // The same pointer shows that the string was not replaced, and reading its characters afterwards
  // shows that it still holds its text.
  EXPECT_EQ(text.bstrVal, before);
  EXPECT_EQ(std::u16string_view(text.bstrVal), u"12") << "the caller's value is neither copied nor freed";
}

TEST_F(DispatchHelpersTest, PutFallsBackToPutRef) {
  auto other = com::Make<sample::SampleObject>();
  const Variant value(static_cast<com::IDispatch*>(other.Get()));
  com::InvokeCounter counter;
  ASSERT_EQ(DispatchPutPropertyByName(Object(), u"Target", &value, 0), com::S_OK);
  // 9 is put-by-reference (8) together with the method flag (1); a plain put is 4.
  EXPECT_EQ(counter.Count(), 2) << "flags 4 failed, flags 9 set it";
  EXPECT_EQ(object_->target.Get(), other.Get());
}

// The first task-memory allocation inside each scope fails. A put without indexes needs one too,
// since the value itself takes a slot among the arguments. Count keeps its 3, so nothing was half
// done.
TEST_F(DispatchHelpersTest, OutOfMemoryInvokesNothing) {
  com::InvokeCounter counter;
  {
    com::ScopedTaskMemFailure failure(1);
    EXPECT_EQ(DispatchCallMethodByName(Object(), u"Add", &result_, 1, com::VT_I4, 1), com::E_OUTOFMEMORY);
  }
  {
    com::ScopedTaskMemFailure failure(1);
    const Variant value(int32_t{1});
    EXPECT_EQ(DispatchPutPropertyByName(Object(), u"Count", &value, 0), com::E_OUTOFMEMORY);
  }
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_EQ(object_->count, 3);
}

TEST_F(DispatchHelpersTest, NullObjectIsRefused) {
  EXPECT_EQ(DispatchGetPropertyByName(nullptr, u"Count", &result_, 0), com::E_POINTER);
  const Variant value(int32_t{1});
  EXPECT_EQ(DispatchPutPropertyByName(nullptr, u"Count", &value, 0), com::E_POINTER);
}

// IDispatch takes its arguments last to first, so the first pair lands in block[3] and the last in
// block[0]. Seven items make four arguments because VT_EMPTY stands without a value and becomes
// the marker for an omitted one.
TEST(PackDispatchArguments, FillsFromTheEndAndStoresByWidth) {
  com::Bstr text(u"t");
  auto* block = static_cast<com::VARIANTARG*>(com::CoTaskMemAlloc(4 * sizeof(com::VARIANTARG)));
  const vlmx::DispatchItem pairs[] = {com::VT_BOOL, -1, com::VT_EMPTY, com::VT_BSTR, text.Get(),
                                      com::VT_R8,   0.5};
  ASSERT_EQ(vlmx::PackDispatchArguments(block, pairs, 4), com::S_OK);
  EXPECT_EQ(block[3].vt, com::VT_BOOL);
  EXPECT_EQ(block[3].boolVal, com::VARIANT_TRUE);
  EXPECT_TRUE(com::IsOmitted(block[2]));
  EXPECT_EQ(block[1].bstrVal, text.Get()) << "strings stay the caller's";
  EXPECT_EQ(block[0].dblVal, 0.5);
  // The block is freed without clearing its entries: block[1] only borrows the string, and
  // clearing it would free what text still owns.
  com::CoTaskMemFree(block);
}

}  // namespace
