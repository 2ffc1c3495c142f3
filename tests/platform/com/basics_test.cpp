// GUIDs, BSTRs, SAFEARRAYs and VARIANT ownership.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "platform/com/bstr.h"
#include "platform/com/guid.h"
#include "platform/com/object.h"
#include "platform/com/safearray.h"
#include "platform/com/variant.h"
#include "tests/platform/com/sample_object.h"

namespace {

// Being `constexpr`, the text is parsed at compile time. It mixes upper and lower case on purpose:
// `4B30` and `a977` between them exercise both.
constexpr com::GUID kSample = com::GuidFromText("{00020905-0000-4B30-a977-D214852036FF}");

TEST(Guid, ParsesEitherCaseAndPrintsUpperCase) {
  EXPECT_EQ(kSample.Data1, 0x00020905u);
  EXPECT_EQ(kSample.Data3, 0x4B30);
  // The last eight bytes follow the order of the text: `a977` fills `Data4[0]` and `Data4[1]` with
  // A9 and 77, and the final group fills the other six, ending in FF.
  EXPECT_EQ(kSample.Data4[1], 0x77);
  EXPECT_EQ(kSample.Data4[7], 0xFF);
  EXPECT_EQ(com::GuidToString(kSample), u"{00020905-0000-4B30-A977-D214852036FF}");
  EXPECT_EQ(com::ParseGuid(com::GuidToString(kSample)), kSample);
}

TEST(Guid, RefusesMalformedText) {
  // Each text breaks one rule: nothing at all, no braces, one digit short, an underscore in place
  // of a hyphen, and a `G` among the hex digits.
  for (std::u16string_view bad :
       {u"", u"00020905-0000-4B30-A977-D214852036FF", u"{00020905-0000-4B30-A977-D214852036F}",
        u"{00020905_0000-4B30-A977-D214852036FF}", u"{0002090G-0000-4B30-A977-D214852036FF}"}) {
    EXPECT_FALSE(com::ParseGuid(bad).has_value()) << std::string(bad.begin(), bad.end());
  }
}

TEST(Bstr, KeepsLengthPrefixAndEmbeddedNulls) {
  const char16_t text[] = {u'a', 0, u'b'};
  // The view carries its length of 3. Built from the bare pointer, it would stop at the null after
  // `a`.
  com::Bstr value(std::u16string_view(text, 3));
  EXPECT_EQ(com::SysStringLen(value.Get()), 3u);
  EXPECT_EQ(com::SysStringByteLen(value.Get()), 6u);
  EXPECT_EQ(value.Get()[3], 0) << "a BSTR is also null-terminated";
  uint32_t prefix = 0;
  // Three UTF-16 units take 6 bytes, and that number, without the terminator, is stored in the
  // four bytes before the text. `memcpy` reads them without breaking the aliasing rules.
  std::memcpy(&prefix, reinterpret_cast<char*>(value.Get()) - 4, 4);
  EXPECT_EQ(prefix, 6u) << "the byte length sits right before the text";
}

TEST(Bstr, NullReadsAsEmptyAndCopiesAreDeep) {
  com::Bstr none;
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(com::SysStringLen(nullptr), 0u);

  com::Bstr original(u"text");
  com::Bstr copy = original;
  EXPECT_NE(copy.Get(), original.Get());
  EXPECT_EQ(copy, u"text");
  // `SysFreeString` gets the pointer by value and cannot clear `original`. The null seen next
  // therefore comes from `Out()`, which empties the holder before giving out its address.
  com::SysFreeString(*original.Out());
  EXPECT_EQ(original.Get(), nullptr);
  EXPECT_EQ(copy, u"text");
}

TEST(SafeArray, ElementsAreCopiedInAndOut) {
  com::SAFEARRAY* array = com::SafeArrayCreateVector(com::VT_BSTR, 1, 2);
  ASSERT_NE(array, nullptr);
  com::Bstr first(u"one");
  const int32_t index = 1;
  // For strings, the put takes the BSTR itself, while the get below takes the address of one. The
  // element is a copy, so `first` keeps its own text.
  ASSERT_EQ(com::SafeArrayPutElement(array, &index, first.Get()), com::S_OK);
  com::BSTR out = nullptr;
  ASSERT_EQ(com::SafeArrayGetElement(array, &index, &out), com::S_OK);
  EXPECT_NE(out, first.Get());
  // The get returned a new string that the caller owns; `Adopt` takes it over so that it is freed.
  EXPECT_EQ(com::Bstr::Adopt(out), u"one");

  int32_t lower = 0, upper = 0;
  com::SafeArrayGetLBound(array, 1, &lower);
  com::SafeArrayGetUBound(array, 1, &upper);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 2);
  // A lower bound of 1 with two elements makes 1 and 2 valid, so 3 is the first index past the
  // end.
  const int32_t outside = 3;
  EXPECT_EQ(com::SafeArrayGetElement(array, &outside, &out), com::DISP_E_BADINDEX);
  EXPECT_EQ(com::SafeArrayDestroy(array), com::S_OK);
}

TEST(SafeArray, RefusesToDestroyWhileDataIsAccessed) {
  com::SAFEARRAY* array = com::SafeArrayCreateVector(com::VT_I4, 0, 4);
  void* data = nullptr;
  ASSERT_EQ(com::SafeArrayAccessData(array, &data), com::S_OK);
  static_cast<int32_t*>(data)[2] = 9;
  // Access holds a lock on the array, and destroying it meanwhile must fail without harming the
  // data: the 9 written above is still read back once the lock is released.
  EXPECT_EQ(com::SafeArrayDestroy(array), com::DISP_E_ARRAYISLOCKED);
  com::SafeArrayUnaccessData(array);

  const int32_t index = 2;
  int32_t value = 0;
  com::SafeArrayGetElement(array, &index, &value);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(com::SafeArrayDestroy(array), com::S_OK);
}

TEST(SafeArray, TwoDimensionsVaryTheFirstFastest) {
  // Each bound is a count followed by a lower bound: the first dimension runs from 0 to 1, the
  // second from 1 to 3.
  const com::SAFEARRAYBOUND bounds[] = {{2, 0}, {3, 1}};
  com::SAFEARRAY* array = com::SafeArrayCreate(com::VT_I2, 2, bounds);
  const int32_t at[] = {1, 2};
  const int16_t value = 5;
  ASSERT_EQ(com::SafeArrayPutElement(array, at, &value), com::S_OK);
  // The first index moves one slot and the second moves two, the length of the first dimension.
  // Indices {1, 2} thus land at 1 + (2 - 1) * 2 = slot 3.
  EXPECT_EQ(static_cast<int16_t*>(array->pvData)[1 + (2 - 1) * 2], 5);
  com::SafeArrayDestroy(array);
}

TEST(Variant, IsTwentyFourBytesWithTheValueAtOffsetEight) {
  // The size holds for 64-bit pointers. Callers across the automation boundary rely on this
  // layout, so a field added to the struct would break them.
  EXPECT_EQ(sizeof(com::VARIANT), 24u);
  EXPECT_EQ(offsetof(com::VARIANT, lVal), 8u);
}

TEST(Variant, CopiesOwnStringsAndCountObjects) {
  auto object = com::Make<sample::SampleObject>();
  {
    com::Variant held(static_cast<com::IDispatch*>(object.Get()));
    com::Variant copy = held;
    // `AddRef` returns the new count: three holders and this call make 4. The release that follows
    // undoes the probe.
    EXPECT_EQ(object->AddRef(), 4u) << "the pointer, the variant and its copy hold one each";
    object->Release();
  }
  // Both variants have gone out of scope and given up their references, leaving `object` and the
  // probe.
  EXPECT_EQ(object->AddRef(), 2u);
  object->Release();

  com::Variant text(u"words");
  com::Variant copy = text;
  EXPECT_NE(copy.bstrVal, text.bstrVal);
  // Clearing the source shows that the copy has its own string; a shared one would be read after
  // it was freed.
  text.Clear();
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(std::u16string_view(copy.bstrVal), u"words");
}

TEST(Variant, CopyIndFollowsTheReference) {
  int32_t number = 12;
  com::VARIANT reference;
  com::VariantInit(&reference);
  reference.vt = com::VT_BYREF | com::VT_I4;
  reference.plVal = &number;

  com::Variant shallow;
  // A plain copy keeps the by-reference type and the pointer, so it is valid only while `number`
  // lives.
  com::VariantCopy(&shallow, &reference);
  EXPECT_EQ(shallow.vt, com::VT_BYREF | com::VT_I4);
  com::Variant deep;
  com::VariantCopyInd(&deep, &reference);
  EXPECT_EQ(deep.vt, com::VT_I4);
  EXPECT_EQ(deep.lVal, 12);

  com::Variant inner(u"in");
  com::VARIANT throughVariant;
  com::VariantInit(&throughVariant);
  throughVariant.vt = com::VT_BYREF | com::VT_VARIANT;
  throughVariant.pvarVal = &inner;
  // The reference leads to a variant that holds a string, and the result is that string, copied,
  // not another reference. `deep` still holds the 12 from before, which is replaced.
  com::VariantCopyInd(&deep, &throughVariant);
  EXPECT_EQ(deep.vt, com::VT_BSTR);
  EXPECT_NE(deep.bstrVal, inner.bstrVal);
}

TEST(Variant, OmittedIsTheParamNotFoundError) {
  const com::Variant omitted = com::Variant::Omitted();
  EXPECT_EQ(omitted.vt, com::VT_ERROR);
  EXPECT_EQ(omitted.scode, com::DISP_E_PARAMNOTFOUND);
  EXPECT_TRUE(omitted.IsOmitted());
  // An error variant counts as omitted only with that one code; other errors are ordinary values.
  EXPECT_FALSE(com::Variant::ErrorValue(com::E_FAIL).IsOmitted());
}

}  // namespace
