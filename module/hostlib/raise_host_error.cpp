#include "module/include/host_error.h"

namespace vlmx {

void RaiseHostErrorAsException() { throw _miExceptionInfo{0}; }

}  // namespace vlmx
