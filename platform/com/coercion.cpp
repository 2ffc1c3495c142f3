/*
 * Converts a VARIANT in two steps: ReadScalar reduces the source to one Scalar, and ScalarTo
 * writes that Scalar as the target type, so no code is needed for each pair of types. Convert
 * first settles what is not a scalar conversion: it resolves by-reference sources, copies equal
 * types, and asks objects for an interface or for their default member, whose value goes through
 * Convert again one level deeper. VariantChangeType collects the result in a local Variant and
 * replaces the destination only after success.
 */
#include "platform/com/coercion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "platform/com/date.h"
#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

namespace com {
namespace {

// A scalar source value, read out of its VARIANT.
struct Empty {};
struct Real {
  double value;
  bool single;  // came from VT_R4, so it prints with 7 digits
};
// Kept apart from Real so that text targets print a calendar date, while numeric targets use the
// plain day count.
struct DateValue {
  double days;
};
using Scalar = std::variant<Empty, int64_t, uint64_t, Real, DateValue, bool, std::u16string>;

// The integer types with their ranges.
struct IntegerRange {
  VARTYPE type;
  // The lower bound is signed and the upper one unsigned, so that one row type can hold both
  // INT64_MIN and UINT64_MAX.
  int64_t min;
  uint64_t max;
};

constexpr IntegerRange kIntegerRanges[] = {
    {VT_I1, INT8_MIN, INT8_MAX},    {VT_UI1, 0, UINT8_MAX},        {VT_I2, INT16_MIN, INT16_MAX},
    {VT_UI2, 0, UINT16_MAX},        {VT_I4, INT32_MIN, INT32_MAX}, {VT_UI4, 0, UINT32_MAX},
    {VT_INT, INT32_MIN, INT32_MAX}, {VT_UINT, 0, UINT32_MAX},      {VT_I8, INT64_MIN, INT64_MAX},
    {VT_UI8, 0, UINT64_MAX},
};

const IntegerRange* FindIntegerRange(VARTYPE type) {
  for (const IntegerRange& range : kIntegerRanges) {
    if (range.type == type) return &range;
  }
  return nullptr;
}

// Default members are read at depths 0 to 3; a fifth object in a chain gives DISP_E_TYPEMISMATCH.
// Without a limit, an object whose default value is itself would recurse until the stack ran out.
constexpr int kMaxDefaultValueDepth = 4;

HRESULT Convert(const VARIANT& source, uint16_t flags, VARTYPE type, VARIANT* out, int depth);

// --- reading the source -------------------------------------------------------------------

// Reads a scalar source; false for a type that is no scalar (VT_NULL, VT_ERROR, arrays...).
bool ReadScalar(const VARIANT& v, Scalar* out) {
  switch (v.vt) {
    case VT_EMPTY:
      *out = Empty{};
      return true;
    case VT_I1:
      *out = int64_t{v.cVal};
      return true;
    case VT_I2:
      *out = int64_t{v.iVal};
      return true;
    case VT_I4:
    case VT_INT:
      *out = int64_t{v.lVal};
      return true;
    case VT_I8:
      *out = v.llVal;
      return true;
    case VT_UI1:
      *out = uint64_t{v.bVal};
      return true;
    case VT_UI2:
      *out = uint64_t{v.uiVal};
      return true;
    case VT_UI4:
    case VT_UINT:
      *out = uint64_t{v.ulVal};
      return true;
    case VT_UI8:
      *out = v.ullVal;
      return true;
    case VT_R4:
      *out = Real{v.fltVal, true};
      return true;
    case VT_R8:
      *out = Real{v.dblVal, false};
      return true;
    case VT_DATE:
      *out = DateValue{v.date};
      return true;
    case VT_BOOL:
      *out = v.boolVal != VARIANT_FALSE;
      return true;
    // The length comes from the BSTR, so embedded nulls survive; a null BSTR reads as empty text.
    case VT_BSTR:
      *out = std::u16string(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal));
      return true;
    default:
      return false;
  }
}

// --- text to numbers -----------------------------------------------------------------------

std::optional<std::string> TrimmedAscii(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  std::string ascii;
  for (char16_t c : text) {
    // Casting a wider character to char could turn it into a digit, so such text is refused as a
    // number.
    if (c > 0x7F) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  // std::from_chars accepts a leading minus but no plus.
  if (!ascii.empty() && ascii.front() == '+') ascii.erase(0, 1);
  return ascii;
}

// Keeps out "inf" and "nan", which std::from_chars would accept as doubles. The character after a
// minus is checked too, so "-inf" also fails.
bool StartsLikeNumber(const std::string& text) {
  if (text.empty()) return false;
  const char c = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
  return (c >= '0' && c <= '9') || c == '.';
}

template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12abc" stops at the "a" and is no number, and "1.5" fails as
  // an integer, which lets the caller try double.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A number in text: an exact integer when it is one, a real otherwise; false for no number.
bool ParseNumber(std::u16string_view text, Scalar* out) {
  const auto ascii = TrimmedAscii(text);
  if (!ascii || !StartsLikeNumber(*ascii)) return false;
  // Integers are tried first because a double is exact only up to 2^53. "9223372036854775808" is
  // one too large for int64_t and is read as uint64_t, while "1e3" falls through to a real.
  if (auto whole = ParseWhole<int64_t>(*ascii)) {
    *out = *whole;
  } else if (auto unsignedWhole = ParseWhole<uint64_t>(*ascii)) {
    *out = *unsignedWhole;
  } else if (auto real = ParseWhole<double>(*ascii)) {
    *out = Real{*real, false};
  } else {
    return false;
  }
  return true;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Setting bit 0x20 turns "T" (0x54) into "t" (0x74). It also merges some characters that are
    // not letters, so the result is exact only when one side is all letters, as "True" and "False"
    // are.
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  }
  return true;
}

// --- numbers to text -----------------------------------------------------------------------

std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

template <typename T>
std::u16string IntegerText(T value) {
  // The longest 64-bit values take 20 characters, sign included, and to_chars adds no terminating
  // null.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Widen(std::string_view(buffer, result.ptr - buffer));
}

std::u16string RealText(const Real& real) {
  // Limiting the digits hides binary rounding noise: the float 0.1 prints as "0.1" instead of
  // "0.100000001490116", and the double sum 0.1 + 0.2 prints as "0.3".
  char buffer[40];
  const auto result =
      real.single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(real.value),
                                  std::chars_format::general, 7)
                  : std::to_chars(buffer, buffer + sizeof buffer, real.value, std::chars_format::general, 15);
  std::u16string text = Widen(std::string_view(buffer, result.ptr - buffer));
  // Exponents are written in upper case, so 1e+20 becomes "1E+20".
  for (char16_t& c : text) {
    if (c == u'e') c = u'E';
  }
  return text;
}

// --- the targets ---------------------------------------------------------------------------

// The value as a real, for real, date and rounding targets.
HRESULT AsReal(const Scalar& s, double* out) {
  if (std::holds_alternative<std::u16string>(s)) {
    // ParseNumber never yields text, so this recursion goes only one level deep.
    Scalar number;
    if (!ParseNumber(std::get<std::u16string>(s), &number)) return DISP_E_TYPEMISMATCH;
    return AsReal(number, out);
  }
  // Just one of the tests below matches, as a Scalar holds one alternative. Integers beyond 2^53
  // may be rounded here.
  if (const auto* i = std::get_if<int64_t>(&s)) *out = static_cast<double>(*i);
  if (const auto* u = std::get_if<uint64_t>(&s)) *out = static_cast<double>(*u);
  if (const auto* r = std::get_if<Real>(&s)) *out = r->value;
  if (const auto* d = std::get_if<DateValue>(&s)) *out = d->days;
  if (const auto* b = std::get_if<bool>(&s)) *out = *b ? -1.0 : 0.0;
  if (std::holds_alternative<Empty>(s)) *out = 0.0;
  return S_OK;
}

HRESULT FitInteger(int64_t value, const IntegerRange& range, VARIANT* out) {
  // The value > 0 test guards the cast, since -1 as uint64_t would exceed every maximum. For
  // VT_UI1, 300 fails against the maximum 255 and -1 against the minimum 0.
  if (value < range.min || (value > 0 && static_cast<uint64_t>(value) > range.max)) return DISP_E_OVERFLOW;
  out->vt = range.type;
  out->llVal = value;  // little-endian: the narrow members read the low bytes
  return S_OK;
}

HRESULT FitUnsigned(uint64_t value, const IntegerRange& range, VARIANT* out) {
  // No lower check is needed, because no range starts above 0.
  if (value > range.max) return DISP_E_OVERFLOW;
  out->vt = range.type;
  out->ullVal = value;
  return S_OK;
}

HRESULT ToInteger(const Scalar& s, const IntegerRange& range, VARIANT* out) {
  // Integer sources skip the double step below, so 64-bit values stay exact.
  if (const auto* i = std::get_if<int64_t>(&s)) return FitInteger(*i, range, out);
  if (const auto* u = std::get_if<uint64_t>(&s)) return FitUnsigned(*u, range, out);
  // AsReal would give -1.0 for true, which does not fit an unsigned type. Handled here, true
  // becomes -1 in VT_I2 and 255 in VT_UI1.
  if (const auto* b = std::get_if<bool>(&s)) {
    // True is all bits set, which an unsigned type holds as its maximum.
    return range.min < 0 ? FitInteger(*b ? -1 : 0, range, out) : FitUnsigned(*b ? range.max : 0, range, out);
  }
  double real = 0;
  const HRESULT hr = AsReal(s, &real);
  if (FAILED(hr)) return hr;
  const double rounded = std::nearbyint(real);  // the default rounding mode rounds half to even
  // The limits are -2^63 and 2^64, outside which the casts below would be undefined. The negated
  // form also rejects NaN, for which both comparisons are false.
  if (!(rounded >= -9223372036854775808.0 && rounded < 18446744073709551616.0)) return DISP_E_OVERFLOW;
  // Negative values need the signed path, and the rest take the unsigned one to reach the upper
  // half of VT_UI8. -0.4 rounds to -0.0, which is not below 0 and ends as 0.
  if (rounded < 0) return FitInteger(static_cast<int64_t>(rounded), range, out);
  return FitUnsigned(static_cast<uint64_t>(rounded), range, out);
}

HRESULT ToReal(const Scalar& s, VARTYPE type, VARIANT* out) {
  double real = 0;
  const HRESULT hr = AsReal(s, &real);
  if (FAILED(hr)) return hr;
  if (type == VT_R4) {
    // Only finite values can overflow, such as 1e39; infinity and NaN pass into the float
    // unchanged.
    if (std::isfinite(real) && std::fabs(real) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
    out->fltVal = static_cast<float>(real);
  } else {
    out->dblVal = real;
  }
  out->vt = type;
  return S_OK;
}

HRESULT ToDate(const Scalar& s, VARIANT* out) {
  double days = 0;
  if (const auto* text = std::get_if<std::u16string>(&s)) {
    // Text must look like a date or time here. A bare number such as "2" is a type mismatch,
    // although the number 2 converts.
    const auto parsed = ParseDate(*text);
    if (!parsed) return DISP_E_TYPEMISMATCH;
    days = *parsed;
  } else {
    const HRESULT hr = AsReal(s, &days);
    if (FAILED(hr)) return hr;
    // Numbers need this range check, and its negated form stops NaN; parsed text was already
    // limited to valid years by CivilToDate.
    if (!(days >= kMinDate && days <= kMaxDate)) return DISP_E_OVERFLOW;
  }
  out->vt = VT_DATE;
  out->date = days;
  return S_OK;
}

HRESULT ToBool(const Scalar& s, VARIANT* out) {
  bool truth = false;
  if (const auto* b = std::get_if<bool>(&s)) {
    truth = *b;
  } else if (const auto* text = std::get_if<std::u16string>(&s)) {
    // The words come first because they are no numbers. Other text must parse: "0" is false, "-1"
    // is true, and "yes" or empty text is a type mismatch.
    if (EqualsIgnoringCase(*text, u"True") || EqualsIgnoringCase(*text, u"False")) {
      truth = EqualsIgnoringCase(*text, u"True");
    } else {
      double real = 0;
      const HRESULT hr = AsReal(s, &real);
      if (FAILED(hr)) return hr;
      truth = real != 0;
    }
  } else {
    double real = 0;
    // The result can be ignored, since AsReal fails only for text, which was handled above.
    AsReal(s, &real);
    truth = real != 0;
  }
  out->vt = VT_BOOL;
  out->boolVal = truth ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

std::u16string TextOf(const Scalar& s, uint16_t flags) {
  if (const auto* i = std::get_if<int64_t>(&s)) return IntegerText(*i);
  if (const auto* u = std::get_if<uint64_t>(&s)) return IntegerText(*u);
  if (const auto* r = std::get_if<Real>(&s)) return RealText(*r);
  if (const auto* d = std::get_if<DateValue>(&s)) return FormatDate(d->days);
  if (const auto* b = std::get_if<bool>(&s)) {
    if (flags & VARIANT_ALPHABOOL) return *b ? u"True" : u"False";
    return *b ? u"-1" : u"0";
  }
  if (const auto* text = std::get_if<std::u16string>(&s)) return *text;
  return std::u16string();
}

HRESULT ToText(const Scalar& s, uint16_t flags, VARIANT* out) {
  // FormatDate returns empty text for a date out of range, so the date is checked first to report
  // an overflow instead.
  if (const auto* d = std::get_if<DateValue>(&s); d && !DateToCivil(d->days)) return DISP_E_OVERFLOW;
  const std::u16string text = TextOf(s, flags);
  out->bstrVal = SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
  if (out->bstrVal == nullptr) return E_OUTOFMEMORY;
  // Set only after the allocation succeeded, so that a failure does not leave a VT_BSTR without
  // its string.
  out->vt = VT_BSTR;
  return S_OK;
}

HRESULT ScalarTo(const Scalar& s, uint16_t flags, VARTYPE type, VARIANT* out) {
  if (const IntegerRange* range = FindIntegerRange(type)) return ToInteger(s, *range, out);
  switch (type) {
    case VT_R4:
    case VT_R8:
      return ToReal(s, type, out);
    case VT_DATE:
      return ToDate(s, out);
    case VT_BOOL:
      return ToBool(s, out);
    case VT_BSTR:
      return ToText(s, flags, out);
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

// --- objects -------------------------------------------------------------------------------

bool IsObjectType(VARTYPE type) { return type == VT_DISPATCH || type == VT_UNKNOWN; }

HRESULT ObjectTo(const VARIANT& source, VARTYPE type, VARIANT* out) {
  // A null object has nothing to query and stays null under the new type.
  if (source.punkVal == nullptr) {
    out->vt = type;
    out->punkVal = nullptr;
    return S_OK;
  }
  void* face = nullptr;
  const IID& iid = type == VT_DISPATCH ? IDispatch::Iid : IUnknown::Iid;
  const HRESULT hr = source.punkVal->QueryInterface(iid, &face);
  if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
  out->vt = type;
  // QueryInterface already added a reference for this pointer, and out takes it over.
  out->byref = face;
  return S_OK;
}

// A scalar from an object: the value of its default member.
HRESULT DefaultValueTo(const VARIANT& source, uint16_t flags, VARTYPE type, VARIANT* out, int depth) {
  if (source.vt != VT_DISPATCH || source.pdispVal == nullptr || depth >= kMaxDefaultValueDepth) {
    return DISP_E_TYPEMISMATCH;
  }
  DISPPARAMS none;
  Variant value;
  // Both kinds are requested because a default member may be a property or a method; it is called
  // without arguments.
  const HRESULT hr =
      source.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT,
                              DISPATCH_PROPERTYGET | DISPATCH_METHOD, &none, value.Out(), nullptr, nullptr);
  if (FAILED(hr)) return hr;
  return Convert(value, flags, type, out, depth + 1);
}

bool IsSupportedTarget(VARTYPE type) {
  if (type & VT_BYREF) return false;
  // Array targets pass here because Convert can copy an array of the same type; other sources then
  // get DISP_E_TYPEMISMATCH rather than DISP_E_BADVARTYPE.
  if (type & VT_ARRAY) return true;
  return FindIntegerRange(type) || type == VT_EMPTY || type == VT_NULL || type == VT_R4 || type == VT_R8 ||
         type == VT_DATE || type == VT_BOOL || type == VT_BSTR || type == VT_ERROR || IsObjectType(type);
}

HRESULT Convert(const VARIANT& source, uint16_t flags, VARTYPE type, VARIANT* out, int depth) {
  if (!IsSupportedTarget(type)) return DISP_E_BADVARTYPE;
  if (source.vt & VT_BYREF) {
    Variant plain;
    const HRESULT hr = VariantCopyInd(&plain, &source);
    if (FAILED(hr)) return hr;
    return Convert(plain, flags, type, out, depth);
  }
  // This comes before the checks below so that arrays, VT_NULL and VT_ERROR can be copied to their
  // own type, though they convert to no other scalar.
  if (source.vt == type) return VariantCopy(out, &source);
  if (type == VT_EMPTY) return S_OK;
  // Object targets are settled before object sources, so going from one interface type to the
  // other never calls the default member.
  if (IsObjectType(type)) return IsObjectType(source.vt) ? ObjectTo(source, type, out) : DISP_E_TYPEMISMATCH;
  if (IsObjectType(source.vt)) return DefaultValueTo(source, flags, type, out, depth);
  Scalar scalar;
  if (!ReadScalar(source, &scalar) || (type & VT_ARRAY) || type == VT_NULL || type == VT_ERROR) {
    return DISP_E_TYPEMISMATCH;
  }
  return ScalarTo(scalar, flags, type, out);
}

}  // namespace

HRESULT VariantChangeType(VARIANT* dest, const VARIANT* source, uint16_t flags, VARTYPE type) {
  if (dest == nullptr || source == nullptr) return E_INVALIDARG;
  // A separate result lets dest and source be the same VARIANT: the old value is still needed
  // during conversion and is cleared only afterwards.
  Variant result;
  const HRESULT hr = Convert(*source, flags, type, &result, 0);
  if (FAILED(hr)) return hr;
  const HRESULT cleared = VariantClear(dest);
  if (FAILED(cleared)) return cleared;
  *dest = result.Detach();
  return S_OK;
}

}  // namespace com
