// The wrapper around every function that the tables hand out: an error of the library becomes a
// host error raised through the caller's exception frame, and nothing else escapes as a crash.
#pragma once

namespace standins::pdflib {

/// Inside a catch block: raises the exception being handled as a host error (through the
/// innermost frame's handler). Exceptions that are no error of the library, such as the caller's
/// own from a callback, pass on unchanged.
[[noreturn]] void RaiseCurrentException();

template <auto Function>
struct GuardedCall;

template <typename Result, typename... Args, Result (*Function)(Args...)>
struct GuardedCall<Function> {
  static Result Call(Args... args) {
    try {
      return Function(args...);
    } catch (...) {
      RaiseCurrentException();
    }
  }
};

/// `Guarded<&Function>` is Function wrapped for a table slot.
template <auto Function>
inline constexpr auto Guarded = &GuardedCall<Function>::Call;

/// The same for a lambda without captures, which C++20 lets us construct where it is called.
template <typename Lambda, typename Result, typename... Args>
struct GuardedLambda {
  static Result Call(Args... args) {
    try {
      return Lambda{}(args...);
    } catch (...) {
      RaiseCurrentException();
    }
  }
};

template <typename Lambda, typename Result, typename... Args>
constexpr auto GuardFor(Result (Lambda::*)(Args...) const) -> Result (*)(Args...) {
  return &GuardedLambda<Lambda, Result, Args...>::Call;
}

/// `Guard([](...) {...})` is the lambda wrapped for a table slot.
template <typename Lambda>
constexpr auto Guard(Lambda) {
  return GuardFor<Lambda>(&Lambda::operator());
}

}  // namespace standins::pdflib
