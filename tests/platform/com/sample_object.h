// A small object with a member table, standing in for a Word or add-in object in tests.
#pragma once

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/dispatch_object.h"

namespace sample {

/// Explicit ids, as a contract by id would fix them.
inline constexpr com::DISPID kCountId = 7;
inline constexpr com::DISPID kTwiceId = 42;

/// Keeps what its members were called with, so that tests can see the arguments arrive.
class SampleObject : public com::DispatchObject<SampleObject> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<SampleObject>;
    static const com::MemberTable table(
        u"SampleObject", {
                             M::Property(u"Count", kCountId, &SampleObject::Count, &SampleObject::SetCount),
                             M::Get(u"Name", com::DISPID_VALUE, &SampleObject::Name),
                             M::Get(u"Flag", &SampleObject::Flag),
                             M::Property(u"Item", &SampleObject::Item, &SampleObject::SetItem),
                             M::PropertyRef(u"Target", &SampleObject::Target, &SampleObject::SetTarget),
                             M::Method(u"Add", &SampleObject::Add),
                             M::Method(u"Twice", kTwiceId, &SampleObject::Twice),
                             M::Method(u"Pair", &SampleObject::Pair),
                             M::Method(u"Describe", &SampleObject::Describe),
                             M::Method(u"Swap", &SampleObject::Swap),
                             M::Method(u"Squares", &SampleObject::Squares),
                             M::Method(u"Sum", &SampleObject::Sum),
                             M::Method(u"Next", &SampleObject::Next),
                             M::Method(u"Fail", &SampleObject::Fail),
                             M::Method(u"Crash", &SampleObject::Crash),
                             M::Method(u"ReadAsMethod", &SampleObject::Count),
                             M::Method(u"Digits", &SampleObject::Digits),
                         });
    return table;
  }

  /// Counts the name look-ups, to show that ids are cached.
  com::HRESULT GetIDsOfNames(const com::IID& iid, const char16_t* const* names, uint32_t count,
                             com::LCID locale, com::DISPID* ids) override {
    ++lookups;
    return DispatchObject::GetIDsOfNames(iid, names, count, locale, ids);
  }

  int32_t Count() const { return count; }
  void SetCount(int32_t value) { count = value; }
  std::u16string Name() const { return name; }
  bool Flag() const { return true; }
  int32_t Item(int32_t index) const { return items.at(static_cast<size_t>(index)); }
  void SetItem(int32_t index, int32_t value) { items.at(static_cast<size_t>(index)) = value; }
  com::Ptr<com::IDispatch> Target() const { return target; }
  void SetTarget(com::Ptr<com::IDispatch> value) { target = std::move(value); }

  int32_t Add(int32_t a, std::optional<int32_t> b) { return a + b.value_or(10); }
  double Twice(double value) const { return value * 2; }
  /// Records an optional first and a required second argument.
  void Pair(std::optional<int32_t> first, int32_t second) {
    pairFirst = first;
    pairSecond = second;
  }
  /// The type of whatever came, omitted markers included.
  int32_t Describe(const com::Variant& value) const { return value.vt; }
  void Swap(int32_t& number, std::u16string& text) {
    number = number * 10;
    text = u"<" + text + u">";
  }
  std::vector<int32_t> Squares(int32_t n) const {
    std::vector<int32_t> values;
    for (int32_t i = 1; i <= n; ++i) values.push_back(i * i);
    return values;
  }
  int32_t Sum(const std::vector<int32_t>& values) const {
    int32_t total = 0;
    for (int32_t v : values) total += v;
    return total;
  }
  /// The ten arguments as the digits of one number, first argument first: shows their order.
  int64_t Digits(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g, int32_t h,
                 int32_t i, int32_t j) const {
    int64_t number = 0;
    for (int32_t digit : {a, b, c, d, e, f, g, h, i, j}) number = number * 10 + digit;
    return number;
  }
  com::Ptr<SampleObject> Next() const { return nullptr; }
  void Fail() const { throw com::Error(com::E_FAIL, "no such story"); }
  void Crash() const { throw std::out_of_range("index past the end"); }

  int32_t count = 3;
  std::u16string name = u"sample";
  std::vector<int32_t> items = {10, 20, 30};
  com::Ptr<com::IDispatch> target;
  std::optional<int32_t> pairFirst;
  int32_t pairSecond = 0;
  std::atomic<int32_t> lookups{0};
};

}  // namespace sample
