// The one path of every swallowed error: take the kinds a catch site expects, tell the error
// observer, let the rest pass on.
//
//   Swallow(ErrorKinds::Com, "CreateObjsTree", [&] { shape.Delete(); });
//   const int32_t page = SwallowOr(ErrorKinds::Com, "GetPageOfRange", 0, [&] { return range.Page(); });
//
//   try { ... } catch (...) { SwallowCurrent(ErrorKinds::Any, "AcquireFieldsInfo"); }
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/com/hresult.h"

namespace vlmx {

/// The kinds of error a catch site takes.
enum class ErrorKinds : uint8_t {
  /// com::Error: failed COM calls, typed or late-bound.
  Com = 1,
  /// Errors of the host PDF library (HostError and what derives from it).
  Host = 2,
  /// Everything else: std::exception and any other type.
  Other = 4,
  Any = Com | Host | Other,
};

constexpr ErrorKinds operator|(ErrorKinds a, ErrorKinds b) {
  return static_cast<ErrorKinds>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// Inside a catch block: reports the exception being handled and returns when its kind is in
/// `kinds`; rethrows it otherwise. `where` names the catch site for the report.
void SwallowCurrent(ErrorKinds kinds, std::string_view where);

/// Inside a catch block: as SwallowCurrent, but a COM error with the code `expected` is taken
/// without a report. It is for the error that the outside world itself raises for this input
/// (Word's "no such member" for a story the document lacks), which is no fault.
void SwallowCurrentExpecting(com::HRESULT expected, ErrorKinds kinds, std::string_view where);

/// Runs `body`; an error of the given kinds is reported and swallowed, any other passes on.
/// True when `body` ran to its end.
template <typename Body>
bool Swallow(ErrorKinds kinds, std::string_view where, Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (...) {
    SwallowCurrent(kinds, where);
    return false;
  }
}

/// Runs `body` and gives its result, or `fallback` when an error of the given kinds was
/// swallowed. With ErrorKinds::Any it is the guard that keeps exceptions inside an export or
/// a thread.
template <typename R, typename Body>
R SwallowOr(ErrorKinds kinds, std::string_view where, R fallback, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    SwallowCurrent(kinds, where);
    return fallback;
  }
}

/// Runs `body` as Swallow does; a COM error with the code `expected` ends it without a report.
/// True when `body` ran to its end.
template <typename Body>
bool SwallowExpecting(com::HRESULT expected, ErrorKinds kinds, std::string_view where, Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (...) {
    SwallowCurrentExpecting(expected, kinds, where);
    return false;
  }
}

}  // namespace vlmx
