// The basic integer types of the Windows API, with the sizes they have on 64-bit Windows.
#pragma once

#include <cstdint>

namespace win {

/// An unsigned 32-bit number, as the API passes sizes, flags and registry numbers.
using DWORD = uint32_t;
/// A signed 32-bit number: `long` on Windows, which is 64 bits wide here.
using LONG = int32_t;
/// The status code of the registry functions: ERROR_SUCCESS or an error code.
using LSTATUS = LONG;
/// A 16-bit unsigned number.
using WORD = uint16_t;
/// A byte.
using BYTE = uint8_t;
/// Access rights asked for when a registry key is opened.
using REGSAM = DWORD;
/// The number of a local atom.
using ATOM = WORD;

/// A point in time as the Windows calendar functions give it.
struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;  ///< 0 is Sunday.
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

}  // namespace win
