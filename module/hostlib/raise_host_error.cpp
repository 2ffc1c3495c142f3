#include "module/include/host_error.h"

#include "platform/pdf/host_error.h"

namespace vlmx {

std::string _miExceptionInfo::Describe() const {
  const pdf::RaisedError& raised = pdf::LastRaisedError();
  return "host error " + std::to_string(raised.code) + ": " + raised.message;
}

void RaiseHostErrorAsException() { throw _miExceptionInfo(); }

}  // namespace vlmx
