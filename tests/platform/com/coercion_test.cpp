// VariantChangeType: automation's conversions, in the C locale.
#include <gtest/gtest.h>

#include "platform/com/coercion.h"
#include "platform/com/date.h"
#include "platform/com/object.h"
#include "platform/com/variant.h"
#include "tests/platform/com/sample_object.h"

namespace {

using com::Variant;

std::u16string TextOf(const Variant& value) {
  // Takes the length from the string's prefix, so embedded nulls are kept. The variant must hold a
  // BSTR; that is not checked here.
  return std::u16string(value.bstrVal, com::SysStringLen(value.bstrVal));
}

// Converts to text, or gives the failure's name.
std::u16string AsText(const Variant& source, uint16_t flags = 0) {
  Variant out;
  const com::HRESULT hr = com::VariantChangeType(&out, &source, flags, com::VT_BSTR);
  // A failure comes back as its name, which lets one column of expected text cover both outcomes.
  if (com::FAILED(hr)) {
    const std::string name = com::HresultName(hr);
    return std::u16string(name.begin(), name.end());
  }
  return TextOf(out);
}

TEST(Coercion, NumbersAndBooleansToText) {
  struct Case {
    Variant source;
    std::u16string text;
  };
  // Reals show at most fifteen significant digits, so 1/3 ends after fifteen threes, and large
  // ones switch to an exponent. An empty variant gives empty text, but a null one is a type
  // mismatch.
  const Case cases[] = {
      {Variant(int32_t{-42}), u"-42"},
      {Variant(uint64_t{18446744073709551615u}), u"18446744073709551615"},
      {Variant(0.1), u"0.1"},
      {Variant(1e20), u"1E+20"},
      {Variant(1.0 / 3), u"0.333333333333333"},
      {Variant(2.5f), u"2.5"},
      {Variant(true), u"-1"},
      {Variant(false), u"0"},
      {Variant(), u""},
      {Variant::Null(), u"DISP_E_TYPEMISMATCH"},
      {Variant::ErrorValue(com::E_FAIL), u"DISP_E_TYPEMISMATCH"},
  };
  for (const Case& c : cases) EXPECT_EQ(AsText(c.source), c.text) << "type " << c.source.vt;
  // Without this flag true becomes `-1`, as in the table.
  EXPECT_EQ(AsText(Variant(true), com::VARIANT_ALPHABOOL), u"True");
}

TEST(Coercion, TextAndRealsToIntegers) {
  struct Case {
    Variant source;
    com::VARTYPE type;
    com::HRESULT hr;
    int64_t value;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. True is -1, which
  // reads as 255 in an unsigned byte. Values outside the target's range, such as 70000 for 16
  // bits, overflow and are not cut short.
  const Case cases[] = {
      {Variant(u" 12 "), com::VT_I4, com::S_OK, 12},
      {Variant(u"+7"), com::VT_I4, com::S_OK, 7},
      {Variant(u"1e3"), com::VT_I4, com::S_OK, 1000},
      {Variant(u"2.5"), com::VT_I4, com::S_OK, 2},
      {Variant(3.5), com::VT_I4, com::S_OK, 4},
      {Variant(-2.5), com::VT_I2, com::S_OK, -2},
      {Variant(true), com::VT_I4, com::S_OK, -1},
      {Variant(true), com::VT_UI1, com::S_OK, 255},
      {Variant(), com::VT_I4, com::S_OK, 0},
      {Variant(int32_t{70000}), com::VT_I2, com::DISP_E_OVERFLOW, 0},
      {Variant(int32_t{-1}), com::VT_UI4, com::DISP_E_OVERFLOW, 0},
      {Variant(1e300), com::VT_I8, com::DISP_E_OVERFLOW, 0},
      {Variant(u"twelve"), com::VT_I4, com::DISP_E_TYPEMISMATCH, 0},
      {Variant(u"inf"), com::VT_R8, com::DISP_E_TYPEMISMATCH, 0},
      {Variant(u"12,5"), com::VT_R8, com::DISP_E_TYPEMISMATCH, 0},
      {Variant::Null(), com::VT_I4, com::DISP_E_TYPEMISMATCH, 0},
      {Variant(int32_t{1}), com::VT_CY, com::DISP_E_BADVARTYPE, 0},
      {Variant(int32_t{1}), com::VT_BYREF | com::VT_I4, com::DISP_E_BADVARTYPE, 0},
  };
  for (const Case& c : cases) {
    Variant out;
    const com::HRESULT hr = com::VariantChangeType(&out, &c.source, 0, c.type);
    EXPECT_EQ(hr, c.hr) << "from type " << c.source.vt << " to " << c.type;
    if (hr == com::S_OK && c.type == com::VT_R8) {
      EXPECT_EQ(out.dblVal, static_cast<double>(c.value));
    } else if (hr == com::S_OK) {
      // Reads the union member that matches the target type; the fallback is `lVal`. A successful
      // row with a 64-bit target would need a branch of its own, as `lVal` holds only 32 bits.
      EXPECT_EQ(c.type == com::VT_UI1 ? out.bVal : c.type == com::VT_I2 ? out.iVal : out.lVal, c.value);
    }
  }
}

TEST(Coercion, TruthOfNumbersAndText) {
  struct Case {
    Variant source;
    com::VARIANT_BOOL truth;
  };
  // Any nonzero number is true. Text may be a word in either case or a number, so `0` as text is
  // false although it is not empty.
  const Case cases[] = {
      {Variant(int32_t{5}), com::VARIANT_TRUE}, {Variant(0.0), com::VARIANT_FALSE},
      {Variant(u"true"), com::VARIANT_TRUE},    {Variant(u"False"), com::VARIANT_FALSE},
      {Variant(u"0"), com::VARIANT_FALSE},      {Variant(int32_t{9999999}), com::VARIANT_TRUE}};
  for (const Case& c : cases) EXPECT_EQ(c.source.ConvertedTo(com::VT_BOOL).boolVal, c.truth);
}

TEST(Coercion, ConvertsInPlaceAndLeavesTheTargetOnFailure) {
  Variant value(u"41");
  // Source and target are the same variant, so the text must be read before the result replaces
  // it.
  ASSERT_EQ(com::VariantChangeType(&value, &value, 0, com::VT_I4), com::S_OK);
  EXPECT_EQ(value.vt, com::VT_I4);
  EXPECT_EQ(value.lVal, 41);

  Variant kept(int32_t{8});
  const Variant bad(u"x");
  // A failed conversion must leave the target alone: `kept` still holds its 8.
  EXPECT_EQ(com::VariantChangeType(&kept, &bad, 0, com::VT_I4), com::DISP_E_TYPEMISMATCH);
  EXPECT_EQ(kept.lVal, 8);
}

TEST(Coercion, ReferenceConvertsAsItsValue) {
  double number = 1.75;
  com::VARIANT reference;
  com::VariantInit(&reference);
  reference.vt = com::VT_BYREF | com::VT_R8;
  reference.pdblVal = &number;
  // `Adopt` takes the raw structure as it is, pointer included, so `number` must still be alive
  // when the conversion follows it.
  EXPECT_EQ(AsText(Variant::Adopt(reference)), u"1.75");
}

TEST(Coercion, ObjectConvertsThroughItsDefaultMember) {
  auto object = com::Make<sample::SampleObject>();
  object->name = u"by default";
  const Variant held(static_cast<com::IDispatch*>(object.Get()));
  // Asking an object for text reads its default member, here the name set above.
  EXPECT_EQ(AsText(held), u"by default");
  const Variant asUnknown = held.ConvertedTo(com::VT_UNKNOWN);
  EXPECT_EQ(asUnknown.punkVal, static_cast<com::IUnknown*>(object.Get()));
}

TEST(Coercion, DatesToAndFromText) {
  const com::DATE leapDay = *com::CivilToDate({2024, 2, 29, 13, 45, 30});
  EXPECT_EQ(AsText(Variant::Date(leapDay)), u"2024-02-29 13:45:30");
  EXPECT_EQ(AsText(Variant::Date(*com::CivilToDate({2024, 2, 29}))), u"2024-02-29");
  // The fraction is the part of a day: 0.75 * 24 = 18 hours. With day zero only the time is
  // printed, just as midnight in the line above prints only the date.
  EXPECT_EQ(AsText(Variant::Date(0.75)), u"18:00:00");
  EXPECT_EQ(Variant(u"2024-02-29T13:45:30").ConvertedTo(com::VT_DATE).date, leapDay);
  // The month comes first in this form, and 1:45:30 PM is 13:45:30, so it matches the same
  // leap-day value.
  EXPECT_EQ(Variant(u"2/29/2024 1:45:30 PM").ConvertedTo(com::VT_DATE).date, leapDay);
  EXPECT_EQ(Variant(int32_t{2}).ConvertedTo(com::VT_DATE).date, 2.0);
  // 2023 has no 29 February, and the date is refused, not moved to 1 March. The number in the next
  // line lies beyond the range of dates.
  EXPECT_THROW(Variant(u"2023-02-29").ConvertedTo(com::VT_DATE), com::Error);
  EXPECT_THROW(Variant(1e9).ConvertedTo(com::VT_DATE), com::Error);
}

TEST(Date, DaysCountFromTheEndOf1899AndTimeRunsForwardBeforeIt) {
  struct Case {
    com::DATE date;
    com::CivilTime time;
  };
  // Before day zero the sign belongs to the day alone: -1.25 is day -1, 29 December, plus a
  // quarter day forward, 06:00. Plain arithmetic would give 18:00 on the 28th.
  const Case cases[] = {
      {0.0, {1899, 12, 30, 0, 0, 0}},    {1.0, {1899, 12, 31, 0, 0, 0}},
      {2.5, {1900, 1, 1, 12, 0, 0}},     {-1.25, {1899, 12, 29, 6, 0, 0}},
      {45351.0, {2024, 2, 29, 0, 0, 0}}, {com::kMinDate, {100, 1, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(com::DateToCivil(c.date), c.time) << c.date;
    // Checks the way back as well, so each row must survive the round trip exactly.
    EXPECT_EQ(com::CivilToDate(c.time), c.date) << c.date;
  }
  EXPECT_FALSE(com::DateToCivil(com::kMinDate - 1).has_value());
  // The fraction is about 86399.999 seconds, which rounds to 86400, a full day, and must carry
  // into the next date instead of showing 24:00:00.
  EXPECT_EQ(com::DateToCivil(0.99999999), (com::CivilTime{1899, 12, 31, 0, 0, 0})) << "rounds to the second";
}

}  // namespace
