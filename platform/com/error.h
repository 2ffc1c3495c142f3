// The exception that a failing COM call becomes on the client side.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/com/hresult.h"

namespace com {

/// A failed COM call: its code and a message. Typed calls, late-bound calls by name or id and
/// null counted pointers all throw it; a stand-in member throws it to fail a call.
class Error : public std::exception {
 public:
  /// A failure with the code's own name as message.
  explicit Error(HRESULT code);
  /// A failure with a UTF-8 message.
  Error(HRESULT code, std::string_view message);
  /// A failure with a UTF-16 message.
  Error(HRESULT code, std::u16string_view message);

  HRESULT Code() const noexcept { return code_; }
  /// The message without the code.
  const std::string& Message() const noexcept { return message_; }
  /// "message (E_FAIL)".
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  HRESULT code_;
  std::string message_;
  std::string text_;
};

/// Throws com::Error when `hr` is a failure; `what` names the call for the message.
inline void ThrowIfFailed(HRESULT hr, std::string_view what) {
  if (FAILED(hr)) throw Error(hr, what);
}

}  // namespace com
