// Conversion of a VARIANT to another type, as automation coerces arguments and results.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/com/types.h"

namespace com {

struct VARIANT;

/// Converts `source` to `type` into `dest` (which may be `source`; `dest` is cleared first).
///
/// Integers, reals, VT_BOOL, VT_DATE, VT_BSTR and VT_EMPTY convert among each other: reals
/// round half to even into integers, true is -1, any non-zero number is true, numbers are read
/// and written in the C locale, dates as in date.h; VT_EMPTY is 0, false or "". A VT_BYREF
/// source converts as the value it points at. An object converts to a scalar through its
/// default member (DISPID_VALUE), and to another interface through QueryInterface.
///
/// Returns DISP_E_OVERFLOW when the value does not fit, DISP_E_TYPEMISMATCH when it cannot
/// convert (VT_NULL, VT_ERROR, text that is no number), DISP_E_BADVARTYPE for a target type that
/// is not supported (VT_CY, VT_DECIMAL, VT_BYREF...). `dest` is untouched on failure.
HRESULT VariantChangeType(VARIANT* dest, const VARIANT* source, uint16_t flags, VARTYPE type);

}  // namespace com
