// com::Dispatch, the typed-wrapper base, and com::Ptr, against the sample stand-in.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/com/dispatch_client.h"
#include "platform/com/error_observer.h"
#include "tests/platform/com/sample_object.h"

namespace {

// A typed face, as platform/word writes them.
class Sample : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  // `const` covers the wrapper and not the object behind it, so a constant `Sample` can still
  // change the count.
  void SetCount(int32_t value) const { Put(u"Count", value); }
  Sample Next() const { return Call<Sample>(u"Next"); }
};

// An interface the sample does not implement.
class IOther : public com::IUnknown {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{5E8C6E2A-7F0B-4C1D-9A3E-2B6F4D8C1A07}");

 protected:
  // Protected and non-virtual, so nobody can delete through this interface; lifetime is left to
  // the reference count.
  ~IOther() = default;
};

// Another class with a member of the same name under another id.
class Counter : public com::DispatchObject<Counter> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Counter>;
    // The class-separation test needs `Count` here to have an id other than `sample::kCountId`.
    // Moving or dropping the `Pad` row could make the two meet.
    static const com::MemberTable table(u"Counter", {
                                                        M::Method(u"Pad", &Counter::Count),
                                                        M::Get(u"Count", &Counter::Count),
                                                    });
    return table;
  }
  int32_t Count() const { return 99; }
};

// The wrapper shares the object, so a test that keeps its own pointer can look at the fields
// directly while calling through automation.
Sample Wrap(const com::Ptr<sample::SampleObject>& object) { return Sample(com::Ptr<com::IDispatch>(object)); }

TEST(Client, GetPutAndCallByNameAndById) {
  auto object = com::Make<sample::SampleObject>();
  const Sample sample = Wrap(object);
  sample.SetCount(12);
  EXPECT_EQ(object->count, 12);
  EXPECT_EQ(sample.Count(), 12);
  EXPECT_EQ(sample.Get<int32_t>(sample::kCountId), 12);
  sample.Put(sample::kCountId, 13);
  EXPECT_EQ(sample.Get<std::u16string>(u"Count"), u"13") << "results are coerced to the type asked for";
  EXPECT_EQ(sample.Call<double>(sample::kTwiceId, 1.5), 3.0);
  // An omitted second argument makes the member fall back on its default: 1 gives 11. An empty
  // optional, two lines below, is sent as omitted too.
  EXPECT_EQ(sample.Call<int32_t>(u"Add", 1, com::kOmitted), 11);
  EXPECT_EQ(sample.Call<int32_t>(u"Add", u"2", 3), 5);
  EXPECT_EQ(sample.Call<int32_t>(u"Add", 1, std::optional<int32_t>()), 11);
  // The new value comes first and the index after it: this stores 5 at index 2.
  sample.Put(u"Item", 5, 2);
  EXPECT_EQ(sample.Get<int32_t>(u"Item", 2), 5);
  EXPECT_EQ(sample.Get<bool>(u"Flag"), true);
  EXPECT_EQ(sample.Get<int32_t>(u"Flag"), -1) << "true is -1";
}

TEST(Client, ByReferenceArgumentsComeBack) {
  const Sample sample = Wrap(com::Make<sample::SampleObject>());
  int32_t number = 7;
  std::u16string text = u"t";
  // `Ref` passes the locals by reference, and the member's changes are written back into them, so
  // both must outlive the call.
  sample.Call(u"Swap", com::Ref(number), com::Ref(text));
  EXPECT_EQ(number, 70);
  EXPECT_EQ(text, u"<t>");
}

TEST(Client, ArraysAndObjectsTravel) {
  auto object = com::Make<sample::SampleObject>();
  const Sample sample = Wrap(object);
  EXPECT_EQ(sample.Call<std::vector<int32_t>>(u"Squares", 2), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(sample.Call<int32_t>(u"Sum", std::vector<int32_t>{3, 4}), 7);

  const Sample other = Wrap(com::Make<sample::SampleObject>());
  sample.PutRef(u"Target", other);
  EXPECT_EQ(object->target.Get(), other.Raw());
  EXPECT_EQ(sample.Get<Sample>(u"Target").Raw(), other.Raw());
}

TEST(Client, NullIsControlFlowUntilItIsUsed) {
  const Sample sample = Wrap(com::Make<sample::SampleObject>());
  // A null result becomes an empty wrapper without an exception, so a loop can end by testing it.
  // Only a call made through it throws.
  const Sample end = sample.Next();
  EXPECT_FALSE(end);
  try {
    end.Count();
    FAIL() << "a call on null must throw";
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::E_POINTER);
  }
}

TEST(Client, FailuresThrowWithTheMembersCodeAndText) {
  // Must exist before the calls below, since it records what happens while it lives. Of the first
  // two failures only one is counted as a gap.
  com::ErrorRecorder recorder;
  const Sample sample = Wrap(com::Make<sample::SampleObject>());
  try {
    sample.Call(u"Fail");
    FAIL();
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::E_FAIL);
    EXPECT_EQ(error.Message(), "Fail: no such story");
  }
  try {
    sample.Get(u"NoSuchMember");
    FAIL();
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::DISP_E_UNKNOWNNAME);
  }
  EXPECT_EQ(recorder.Gaps().size(), 1u);
  try {
    // The call itself works, but the text in `Name` cannot become an integer. The failure comes
    // from converting the result, and the message still starts with the member's name.
    sample.Get<int32_t>(u"Name");
    FAIL();
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::DISP_E_TYPEMISMATCH);
    EXPECT_EQ(error.Message().rfind("Name: ", 0), 0u) << error.Message();
  }
}

TEST(Client, LooksEachNameUpOncePerClass) {
  auto first = com::Make<sample::SampleObject>();
  auto second = com::Make<sample::SampleObject>();
  // No other test calls Describe through the cache, which lives as long as the process.
  Wrap(first).Call<int32_t>(u"Describe", 1);
  Wrap(first).Call<int32_t>(u"DESCRIBE", 2);
  Wrap(second).Call<int32_t>(u"describe", 3);
  // Three calls, two objects and three spellings cost one lookup in all: ids are cached for the
  // class, without regard to case. Adding the counters of both objects catches a lookup on either.
  EXPECT_EQ(first->lookups + second->lookups, 1);
}

TEST(Client, IdsOfOneNameStayApartByClass) {
  const Sample sample = Wrap(com::Make<sample::SampleObject>());
  const com::Dispatch counter(com::Ptr<com::IDispatch>(com::Make<Counter>()));
  EXPECT_EQ(sample.IdOf(u"Count"), sample::kCountId);
  // A cache keyed by name alone would return the sample's id here, and the call below would reach
  // the wrong member.
  EXPECT_NE(counter.IdOf(u"count"), sample::kCountId);
  EXPECT_EQ(counter.Get<int32_t>(u"Count"), 99);
  EXPECT_EQ(sample.Get<int32_t>(u"COUNT"), 3);
}

TEST(Client, ANameBufferReusedForAnotherNameGetsThatNamesId) {
  const Sample sample = Wrap(com::Make<sample::SampleObject>());
  std::u16string name = u"Count";
  const char16_t* const text = name.data();
  EXPECT_EQ(sample.IdOf(name), sample::kCountId);
  name = u"Twice";  // same length: the text stays where it was
  // Checks that the buffer really was reused; without that the test would prove nothing. A cache
  // that trusted the address of the text would answer with the id of `Count`.
  ASSERT_EQ(name.data(), text);
  EXPECT_EQ(sample.IdOf(name), sample::SampleObject::Members().Find(u"Twice")->id);
  EXPECT_NE(sample.IdOf(name), sample::kCountId);
}

TEST(Client, LookUpsFromManyThreadsAgreeWithTheTable) {
  constexpr int kThreads = 8;
  const std::u16string_view names[] = {u"Twice", u"SQUARES", u"sum", u"Crash", u"ReadAsMethod"};
  // Atomic because every thread may add to it. The threads only count mismatches, and the one
  // assertion runs after they end.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      const Sample sample = Wrap(com::Make<sample::SampleObject>());
      for (std::u16string_view name : names) {
        if (sample.IdOf(name) != sample::SampleObject::Members().Find(name)->id) ++wrong;
      }
    });
  }
  // The joins must come before the check and before the function returns, since the threads use
  // `names` and `wrong` by reference.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(Client, ArgumentsPastTheInlineBlockKeepTheirOrder) {
  const Sample sample = Wrap(com::Make<sample::SampleObject>());
  // Ten arguments, each a different digit, so a swapped, lost or repeated one changes the number.
  EXPECT_EQ(sample.Call<int64_t>(u"Digits", 1, 2, 3, 4, 5, 6, 7, 8, 9, 0), 1234567890);
}

TEST(Ptr, ThrowsEPointerWhenUsedNull) {
  com::Ptr<com::IDispatch> none;
  EXPECT_FALSE(none);
  try {
    none->AddRef();
    FAIL();
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::E_POINTER);
  }
  // `As` throws on a null pointer, while `TryAs` returns an empty one.
  EXPECT_THROW(none.As<com::IUnknown>(), com::Error);
  EXPECT_FALSE(none.TryAs<com::IUnknown>());
}

TEST(Ptr, CountsReferencesAndQueriesFaces) {
  auto object = com::Make<sample::SampleObject>();
  com::Ptr<com::IDispatch> face = object;
  com::Ptr<com::IUnknown> unknown = face.As<com::IUnknown>();
  // `object`, `face` and `unknown` hold one reference each, and the probe makes four.
  EXPECT_EQ(object->AddRef(), 4u);
  object->Release();
  EXPECT_EQ(face.As<sample::SampleObject>().Get(), object.Get()) << "a class without an id is found by cast";

  try {
    face.As<IOther>();
    FAIL();
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::E_NOINTERFACE);
  }
  unknown.Reset();
  face.Reset();
  // Back to `object` and the probe: neither the cast's temporary nor the failed query above left a
  // reference behind.
  EXPECT_EQ(object->AddRef(), 2u);
  object->Release();
}

}  // namespace
