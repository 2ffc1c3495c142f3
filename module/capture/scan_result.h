// How the scan steps turn a COM error into their result.
#pragma once

#include <string_view>
#include <utility>

#include "module/include/errors/swallow.h"
#include "platform/com/error.h"
#include "platform/com/hresult.h"

namespace vlmx {

/// Runs a step that gives an HRESULT; a COM error it raises is told to the error observer and
/// becomes the step's result, with its own code.
template <typename Body>
com::HRESULT ResultOfComStep(std::string_view where, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (const com::Error& error) {
    const com::HRESULT code = error.Code();
    SwallowCurrent(ErrorKinds::Com, where);
    return code;
  }
}

/// Keeps a negative step result as the scan's result; a later failure replaces an earlier one.
inline void KeepFailure(com::HRESULT& result, com::HRESULT step) {
  if (com::FAILED(step)) result = step;
}

}  // namespace vlmx
