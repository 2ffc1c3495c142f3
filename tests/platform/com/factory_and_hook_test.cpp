// Creation by ProgID from many threads, and the call hook that counts or fails Invoke calls.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/com/call_hook.h"
#include "platform/com/class_factory.h"
#include "platform/com/dispatch_client.h"
#include "tests/platform/com/sample_object.h"

namespace {

// These tests register a factory under a ProgID and a CLSID, create objects through it, and read
// the result back through late-bound calls. SampleFactory gives each registration a recognisable
// count, and CountOf reads it, so a test can tell which factory made an object. The hook tests
// drive Dispatch calls while an InvokeCounter or ScopedInvokeHook is alive and check which calls
// were counted or refused. Registrations and hooks last as long as their scoped objects, so the
// blocks in the tests decide what is in force at each step.
constexpr com::CLSID kSampleClsid = com::GuidFromText("{6A1F2C3D-4B5E-4F60-8172-93A4B5C6D7E8}");
constexpr com::CLSID kOtherClsid = com::GuidFromText("{0F1E2D3C-4B5A-4968-8776-655443322110}");

// The lambda holds its own copy of count, so it can run long after this function has returned, as
// it does on the worker threads below.
com::ClassFactory SampleFactory(int32_t count) {
  return [count] {
    auto object = com::Make<sample::SampleObject>();
    object->count = count;
    return com::Ptr<com::IUnknown>(object);
  };
}

int32_t CountOf(const com::Ptr<com::IDispatch>& object) {
  return com::Dispatch(object).Get<int32_t>(u"Count");
}

TEST(ClassFactory, CreatesByProgIdWithoutCase) {
  com::ScopedClassRegistration registration(u"Sample.Object", kSampleClsid, SampleFactory(5));
  EXPECT_EQ(CountOf(com::CreateInstance<com::IDispatch>(u"SAMPLE.object")), 5);

  com::CLSID clsid;
  ASSERT_EQ(com::CLSIDFromProgID(u"sample.object", &clsid), com::S_OK);
  EXPECT_EQ(clsid, kSampleClsid);
  // The text has lower-case hex digits where kSampleClsid is written in upper case; the object
  // created below shows that both name one class.
  ASSERT_EQ(com::CLSIDFromString(u"{6a1f2c3d-4b5e-4f60-8172-93a4b5c6d7e8}", &clsid), com::S_OK);
  com::Ptr<com::IDispatch> object;
  EXPECT_EQ(com::CoCreateInstance(clsid, nullptr, com::CLSCTX_ALL, com::IDispatch::Iid, object.OutVoid()),
            com::S_OK);
  EXPECT_TRUE(object);
}

TEST(ClassFactory, UnknownRevokedOrFailingClassesReportWhy) {
  com::CLSID clsid;
  EXPECT_EQ(com::CLSIDFromProgID(u"No.Such.Class", &clsid), com::CO_E_CLASSSTRING);
  void* object = nullptr;
  EXPECT_EQ(com::CoCreateInstance(kOtherClsid, nullptr, com::CLSCTX_ALL, com::IUnknown::Iid, &object),
            com::REGDB_E_CLASSNOTREG);
  {
    // The factory throws, yet CoCreateInstance must return the error's own code and let no
    // exception out.
    com::ScopedClassRegistration failing(u"Sample.Failing", kOtherClsid, []() -> com::Ptr<com::IUnknown> {
      throw com::Error(com::E_ACCESSDENIED, "licence");
    });
    EXPECT_EQ(com::CoCreateInstance(kOtherClsid, nullptr, com::CLSCTX_ALL, com::IUnknown::Iid, &object),
              com::E_ACCESSDENIED);
    // Revoking ignores case as well. It happens inside the scope, so the registration's destructor
    // then runs for a class that is already gone.
    com::RevokeClassFactory(u"sample.failing");
    EXPECT_EQ(com::CoCreateInstance(kOtherClsid, nullptr, com::CLSCTX_ALL, com::IUnknown::Iid, &object),
              com::REGDB_E_CLASSNOTREG);
  }
  try {
    com::CreateInstance<com::IDispatch>(u"No.Such.Class");
    FAIL();
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::CO_E_CLASSSTRING);
  }
}

TEST(ClassFactory, ScopedRegistrationPutsThePreviousClassBack) {
  com::ScopedClassRegistration outer(u"Sample.Object", kSampleClsid, SampleFactory(1));
  {
    // Same ProgID and CLSID as the outer registration: this one wins until the block ends, and
    // then count 1 must come back.
    com::ScopedClassRegistration inner(u"Sample.Object", kSampleClsid, SampleFactory(2));
    EXPECT_EQ(CountOf(com::CreateInstance<com::IDispatch>(u"Sample.Object")), 2);
  }
  EXPECT_EQ(CountOf(com::CreateInstance<com::IDispatch>(u"Sample.Object")), 1);
}

TEST(ClassFactory, CreatesFromManyThreadsWhileClassesComeAndGo) {
  com::ScopedClassRegistration registration(u"Sample.Object", kSampleClsid, SampleFactory(9));
  constexpr int kThreads = 8;
  constexpr int kCreations = 300;
  std::atomic<int> created{0};
  std::atomic<bool> stop{false};
  // Registers and revokes an unrelated class without pause, so that the look-ups of Sample.Object
  // run while the registrations change.
  std::thread churn([&] {
    while (!stop) {
      com::RegisterClassFactory(u"Sample.Churn", kOtherClsid, SampleFactory(0));
      com::RevokeClassFactory(u"Sample.Churn");
    }
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kCreations; ++i) {
        if (CountOf(com::CreateInstance<com::IDispatch>(u"Sample.Object")) == 9) ++created;
      }
    });
  }
  // The workers are joined before stop is set, so the churn lasts through all their creations.
  // Without stop the churn thread would never end and its join would hang.
  for (std::thread& thread : threads) thread.join();
  stop = true;
  churn.join();
  // 8 threads times 300 creations make 2400; an object with another count would leave the total
  // short.
  EXPECT_EQ(created, kThreads * kCreations);
}

TEST(CallHook, CountsCallsAndFailsTheNthWithoutRunningIt) {
  auto object = com::Make<sample::SampleObject>();
  const com::Dispatch sample{com::Ptr<com::IDispatch>(object)};
  com::InvokeCounter counter;
  sample.Get(u"Count");
  sample.Get(u"Count");
  EXPECT_EQ(counter.Count(), 2);

  // Calls are numbered from the counter's creation, not from here. The two Gets were calls 1 and
  // 2, so Put 1 is call 3 and Put 2 is the call that fails.
  counter.FailCall(4, com::E_ABORT);
  sample.Put(u"Count", 1);
  try {
    sample.Put(u"Count", 2);
    FAIL() << "the fourth call must fail";
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::E_ABORT);
  }
  EXPECT_EQ(object->count, 1) << "the failed call never reached the member";
  sample.Put(u"Count", 3);
  EXPECT_EQ(object->count, 3);
  // The refused call counts too: two Gets and three Puts make 5.
  EXPECT_EQ(counter.Count(), 5);
}

TEST(CallHook, CountsOnlyTheCallsItsFilterPicks) {
  auto counted = com::Make<sample::SampleObject>();
  const com::Dispatch target{com::Ptr<com::IDispatch>(counted)};
  const com::Dispatch other{com::Ptr<com::IDispatch>(com::Make<sample::SampleObject>())};
  com::InvokeCounter counter([&](const com::InvokeCall& call) { return call.object == counted.Get(); });
  // The number refers to picked calls only. The second Get on target is the fourth call overall,
  // but the second that the filter lets through.
  counter.FailCall(2, com::E_FAIL);
  other.Get(u"Count");
  target.Get(u"Count");
  other.Get(u"Count");
  EXPECT_THROW(target.Get(u"Count"), com::Error);
  EXPECT_EQ(counter.Count(), 2);
}

TEST(CallHook, ScopesNestAndPutThePreviousHookBack) {
  const com::Dispatch sample{com::Ptr<com::IDispatch>(com::Make<sample::SampleObject>())};
  com::InvokeCounter outer;
  {
    // The inner hook takes the place of the outer one, so the call it refuses is missing from
    // outer's count.
    com::ScopedInvokeHook refuseAll([](const com::InvokeCall&) { return com::E_FAIL; });
    EXPECT_THROW(sample.Get(u"Count"), com::Error);
  }
  sample.Get(u"Count");
  EXPECT_EQ(outer.Count(), 1) << "only the call after the inner scope reached the outer hook";
}

}  // namespace
