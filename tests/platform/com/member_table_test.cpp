// A stand-in's IDispatch from its member table, seen through raw Invoke calls.
#include <gtest/gtest.h>

#include "platform/com/error_observer.h"
#include "tests/platform/com/sample_object.h"

namespace {

using com::Variant;

// These tests call a SampleObject's IDispatch directly, so that flags, argument blocks and
// HRESULTs are seen as a caller would pass and get them. Invoke and Put build the DISPPARAMS block
// from arguments in natural order, and IdOf turns the member's name into its id first. Effects are
// then checked in the result Variant, in argError_ or in the fields of object_. Where a failure
// should also be reported, an ErrorRecorder created in the test collects it. Each test gets a new
// fixture, so object_ starts with count 3 and items 10, 20, 30.
class MemberTableTest : public ::testing::Test {
 protected:
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A failed look-up
  // marks the test as failed but still lets it go on with the id that came back.
  com::DISPID IdOf(const char16_t* name) {
    com::DISPID id = com::DISPID_UNKNOWN;
    EXPECT_EQ(object_->GetIDsOfNames(com::IID_NULL, &name, 1, 0, &id), com::S_OK);
    return id;
  }

  // Invokes with `args` in the member's order (reversed into the block here).
  com::HRESULT Invoke(const char16_t* name, uint16_t flags, std::vector<Variant> args = {},
                      Variant* result = nullptr, com::EXCEPINFO* info = nullptr) {
    // DISPPARAMS holds positional arguments last first: {a, b} becomes {b, a}. Argument error
    // indexes count in this reversed block.
    std::vector<com::VARIANT> block(args.rbegin(), args.rend());
    com::DISPPARAMS params{block.data(), nullptr, static_cast<uint32_t>(block.size()), 0};
    // Reset before each call, so that an index left by an earlier failure cannot pass for a new
    // one.
    argError_ = UINT32_MAX;
    return object_->Invoke(IdOf(name), com::IID_NULL, 0, flags, &params, result ? result->Out() : nullptr,
                           info, &argError_);
  }

  com::HRESULT Put(const char16_t* name, uint16_t flags, Variant value, std::vector<Variant> args = {}) {
    // Named arguments stand before the positional ones in the block, so the new value takes slot
    // 0. Putting 99 into Item with index 1 gives {99, 1} with one named argument.
    std::vector<com::VARIANT> block{value};
    block.insert(block.end(), args.rbegin(), args.rend());
    com::DISPID named = com::DISPID_PROPERTYPUT;
    com::DISPPARAMS params{block.data(), &named, static_cast<uint32_t>(block.size()), 1};
    return object_->Invoke(IdOf(name), com::IID_NULL, 0, flags, &params, nullptr, nullptr, nullptr);
  }

  com::Ptr<sample::SampleObject> object_ = com::Make<sample::SampleObject>();
  uint32_t argError_ = UINT32_MAX;
};

TEST_F(MemberTableTest, NamesIgnoreCaseAndKeepTheirDeclaredIds) {
  EXPECT_EQ(IdOf(u"count"), sample::kCountId);
  EXPECT_EQ(IdOf(u"COUNT"), sample::kCountId);
  EXPECT_EQ(IdOf(u"Name"), com::DISPID_VALUE);
  EXPECT_GE(IdOf(u"Add"), 1000) << "undeclared ids are assigned clear of the declared ones";
  EXPECT_NE(IdOf(u"Add"), IdOf(u"Flag"));
}

TEST_F(MemberTableTest, UnknownNameOrIdFailsAndIsReportedAsAGap) {
  com::ErrorRecorder recorder;
  const char16_t* name = u"ShowXMLMarkup";
  // Starts at a value other than DISPID_UNKNOWN, so that the check below proves the failed look-up
  // overwrote it.
  com::DISPID id = 5;
  EXPECT_EQ(object_->GetIDsOfNames(com::IID_NULL, &name, 1, 0, &id), com::DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, com::DISPID_UNKNOWN);
  com::DISPPARAMS none;
  EXPECT_EQ(object_->Invoke(31337, com::IID_NULL, 0, com::DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            com::DISP_E_MEMBERNOTFOUND);

  const auto gaps = recorder.Gaps();
  // One gap for the name and one for the id, in the order of the calls. The messages differ
  // because an id alone gives no name to report.
  ASSERT_EQ(gaps.size(), 2u);
  EXPECT_EQ(gaps[0].gap, com::ErrorGap::UnknownMember);
  EXPECT_EQ(gaps[0].place, "SampleObject");
  EXPECT_EQ(gaps[0].message, "unknown member ShowXMLMarkup");
  EXPECT_EQ(gaps[1].message, "unknown member with id 31337");
}

TEST_F(MemberTableTest, KindsAnswerOnlyTheFlagsTheyAreDeclaredFor) {
  com::ErrorRecorder recorder;
  Variant result;
  EXPECT_EQ(Invoke(u"Count", com::DISPATCH_METHOD, {}, &result), com::DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Invoke(u"ReadAsMethod", com::DISPATCH_PROPERTYGET, {}, &result), com::DISP_E_MEMBERNOTFOUND);
  // With both flags set, a property and a method each answer, since one of the flags fits. Callers
  // that cannot tell a read from a call without arguments send this pair.
  EXPECT_EQ(Invoke(u"Count", com::DISPATCH_METHOD | com::DISPATCH_PROPERTYGET, {}, &result), com::S_OK);
  EXPECT_EQ(result.lVal, 3);
  EXPECT_EQ(Invoke(u"ReadAsMethod", com::DISPATCH_METHOD | com::DISPATCH_PROPERTYGET, {}, &result),
            com::S_OK);
  // Target is declared with PropertyRef, so its setter answers PROPERTYPUTREF and refuses a plain
  // PROPERTYPUT.
  EXPECT_EQ(Put(u"Target", com::DISPATCH_PROPERTYPUT, Variant()), com::DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Put(u"Target", com::DISPATCH_PROPERTYPUTREF, Variant()), com::S_OK);
  EXPECT_TRUE(recorder.Gaps().empty()) << "a wrong kind is control flow, not a gap";
}

TEST_F(MemberTableTest, ArgumentsAreCoercedToTheParameterTypes) {
  Variant result;
  ASSERT_EQ(Invoke(u"Add", com::DISPATCH_METHOD, {Variant(u"4"), Variant(true)}, &result), com::S_OK);
  EXPECT_EQ(result.vt, com::VT_I4);
  EXPECT_EQ(result.lVal, 3) << "\"4\" + true (-1)";
  // The 16-bit 21 is widened to Twice's double parameter, and the result keeps the return type:
  // VT_R8 with 42.0.
  ASSERT_EQ(Invoke(u"Twice", com::DISPATCH_METHOD, {Variant(int16_t{21})}, &result), com::S_OK);
  EXPECT_EQ(result.vt, com::VT_R8);
  EXPECT_EQ(result.dblVal, 42.0);
  ASSERT_EQ(Invoke(u"Flag", com::DISPATCH_PROPERTYGET, {}, &result), com::S_OK);
  EXPECT_EQ(result.vt, com::VT_BOOL);
  // A C++ true must become VARIANT_TRUE, which is -1 and not 1.
  EXPECT_EQ(result.boolVal, com::VARIANT_TRUE);
}

TEST_F(MemberTableTest, OptionalArgumentsMayBeOmittedOrLeftOff) {
  Variant result;
  // Add falls back to 10 when its second argument is missing, so 1 gives 11. Leaving the argument
  // off and passing the omitted marker must give the same answer.
  ASSERT_EQ(Invoke(u"Add", com::DISPATCH_METHOD, {Variant(int32_t{1})}, &result), com::S_OK);
  EXPECT_EQ(result.lVal, 11);
  ASSERT_EQ(Invoke(u"Add", com::DISPATCH_METHOD, {Variant(int32_t{1}), Variant::Omitted()}, &result),
            com::S_OK);
  EXPECT_EQ(result.lVal, 11);

  // An optional argument in front of a required one cannot simply be left off, as 5 would then
  // land in its place. The marker keeps the position and arrives as an empty optional.
  ASSERT_EQ(Invoke(u"Pair", com::DISPATCH_METHOD, {Variant::Omitted(), Variant(int32_t{5})}), com::S_OK);
  EXPECT_FALSE(object_->pairFirst.has_value());
  EXPECT_EQ(object_->pairSecond, 5);

  ASSERT_EQ(Invoke(u"Describe", com::DISPATCH_METHOD, {Variant::Omitted()}, &result), com::S_OK);
  EXPECT_EQ(result.lVal, com::VT_ERROR) << "a Variant parameter sees the omitted marker itself";
}

TEST_F(MemberTableTest, ArgumentErrorsComeBackDirectlyWithTheirPosition) {
  EXPECT_EQ(Invoke(u"Pair", com::DISPATCH_METHOD, {Variant(int32_t{1}), Variant::Omitted()}),
            com::DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(argError_, 0u) << "the second argument is the first item of the block";
  // Add(\"x\", 1) is sent as {1, \"x\"}, so the text that cannot become a number sits at index 1.
  EXPECT_EQ(Invoke(u"Add", com::DISPATCH_METHOD, {Variant(u"x"), Variant(int32_t{1})}),
            com::DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argError_, 1u);
  // Add needs at least one argument and Twice takes no more than one, so both a short and a long
  // list are refused.
  EXPECT_EQ(Invoke(u"Add", com::DISPATCH_METHOD, {}), com::DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Invoke(u"Twice", com::DISPATCH_METHOD, {Variant(1.0), Variant(2.0)}), com::DISP_E_BADPARAMCOUNT);
}

TEST_F(MemberTableTest, ByReferenceArgumentsAreWrittenBack) {
  int32_t number = 4;
  // Detach hands the raw string to the test, because Swap replaces it through the pointer. Adopt
  // takes ownership of the replacement in the check below, so that it is freed.
  com::BSTR text = com::Bstr(u"x").Detach();
  com::VARIANT numberRef, textRef;
  com::VariantInit(&numberRef);
  com::VariantInit(&textRef);
  // The two references point at the locals, so Swap's changes show there after the call: 4 times
  // 10 gives 40.
  numberRef.vt = com::VT_BYREF | com::VT_I4;
  numberRef.plVal = &number;
  textRef.vt = com::VT_BYREF | com::VT_BSTR;
  textRef.pbstrVal = &text;
  ASSERT_EQ(Invoke(u"Swap", com::DISPATCH_METHOD, {Variant::Adopt(numberRef), Variant::Adopt(textRef)}),
            com::S_OK);
  EXPECT_EQ(number, 40);
  EXPECT_EQ(com::Bstr::Adopt(text), u"<x>") << "the old string was freed and replaced";

  EXPECT_EQ(Invoke(u"Swap", com::DISPATCH_METHOD, {Variant(int32_t{1}), Variant(u"y")}),
            com::DISP_E_TYPEMISMATCH)
      << "a by-reference parameter needs a reference";
}

TEST_F(MemberTableTest, IntegerArraysTravelBothWays) {
  Variant result;
  ASSERT_EQ(Invoke(u"Squares", com::DISPATCH_METHOD, {Variant(int32_t{3})}, &result), com::S_OK);
  EXPECT_EQ(result.vt, com::VT_ARRAY | com::VT_I4);
  EXPECT_EQ(com::FromVariant<std::vector<int32_t>>(result), (std::vector<int32_t>{1, 4, 9}));

  Variant sum;
  // The array that Squares returned goes back in unchanged: 1 + 4 + 9 = 14.
  ASSERT_EQ(Invoke(u"Sum", com::DISPATCH_METHOD, {result}, &sum), com::S_OK);
  EXPECT_EQ(sum.lVal, 14);
  const Variant mixed = com::ToVariant(std::vector<Variant>{Variant(int32_t{2}), Variant(u"3")});
  ASSERT_EQ(Invoke(u"Sum", com::DISPATCH_METHOD, {mixed}, &sum), com::S_OK);
  EXPECT_EQ(sum.lVal, 5) << "variant elements are coerced one by one";
}

TEST_F(MemberTableTest, PropertiesTakeTheirArgumentsBeforeTheNamedValue) {
  // Reaches SetItem(1, 99): the index comes first and the named value last, although the block
  // holds them the other way round.
  ASSERT_EQ(Put(u"Item", com::DISPATCH_PROPERTYPUT, Variant(int32_t{99}), {Variant(int32_t{1})}), com::S_OK);
  EXPECT_EQ(object_->items[1], 99);

  std::vector<com::VARIANT> unnamed{Variant(int32_t{5})};
  // The value is passed with no named argument, which the Put helper cannot do, so the block is
  // built by hand.
  com::DISPPARAMS params{unnamed.data(), nullptr, 1, 0};
  EXPECT_EQ(object_->Invoke(IdOf(u"Count"), com::IID_NULL, 0, com::DISPATCH_PROPERTYPUT, &params, nullptr,
                            nullptr, nullptr),
            com::DISP_E_PARAMNOTFOUND)
      << "a put names its value DISPID_PROPERTYPUT";
}

TEST_F(MemberTableTest, ThrownErrorsBecomeHresultsAndNeverCrossInvoke) {
  com::EXCEPINFO info;
  // With an EXCEPINFO to fill, the call returns DISP_E_EXCEPTION and the real code moves to scode,
  // next to the description and the source.
  EXPECT_EQ(Invoke(u"Fail", com::DISPATCH_METHOD, {}, nullptr, &info), com::DISP_E_EXCEPTION);
  EXPECT_EQ(info.scode, com::E_FAIL);
  EXPECT_EQ(std::u16string_view(info.bstrDescription), u"no such story");
  EXPECT_EQ(std::u16string_view(info.bstrSource), u"SampleObject");
  // The record holds strings that the caller has to free.
  com::ClearExcepInfo(&info);
  EXPECT_EQ(Invoke(u"Fail", com::DISPATCH_METHOD), com::E_FAIL)
      << "without a record the code itself comes back";

  com::ErrorRecorder recorder;
  // Index 7 is past the three items, so items.at throws std::out_of_range, the same type that
  // Crash throws. Each becomes E_FAIL and leaves one report, Item's first.
  EXPECT_EQ(Invoke(u"Item", com::DISPATCH_PROPERTYGET, {Variant(int32_t{7})}), com::E_FAIL);
  EXPECT_EQ(Invoke(u"Crash", com::DISPATCH_METHOD), com::E_FAIL);
  const auto reports = recorder.Reports();
  ASSERT_EQ(reports.size(), 2u) << "a C++ exception in a stand-in is a fault worth seeing";
  EXPECT_EQ(reports[1].kind, com::ErrorKind::Other);
  EXPECT_EQ(reports[1].place, "SampleObject.Crash");
  EXPECT_EQ(reports[1].message, "index past the end");
}

TEST(MemberTable, RefusesTwoMembersOfOneName) {
  using M = com::Member<sample::SampleObject>;
  // The names differ only in case, which look-ups ignore, so the second could never be told from
  // the first. The constructor throws instead of letting one hide the other.
  EXPECT_THROW(com::MemberTable(u"Twice", {M::Get(u"Count", &sample::SampleObject::Count),
                                           M::Get(u"count", &sample::SampleObject::Count)}),
               std::logic_error);
  // Here the names differ but the explicit id 5 is used twice, and Invoke would not know which
  // member is meant.
  EXPECT_THROW(com::MemberTable(u"Twice", {M::Get(u"A", 5, &sample::SampleObject::Count),
                                           M::Get(u"B", 5, &sample::SampleObject::Count)}),
               std::logic_error);
}

}  // namespace
