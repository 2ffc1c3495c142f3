#include "module/include/errors/swallow.h"

#include <string>

#include "module/include/errors/classify.h"

namespace vlmx {
namespace {

bool Takes(ErrorKinds kinds, com::ErrorKind kind) {
  const auto bit = [kind] {
    switch (kind) {
      case com::ErrorKind::Com:
        return ErrorKinds::Com;
      case com::ErrorKind::Host:
        return ErrorKinds::Host;
      case com::ErrorKind::Other:
        break;
    }
    return ErrorKinds::Other;
  }();
  return (static_cast<uint8_t>(kinds) & static_cast<uint8_t>(bit)) != 0;
}

}  // namespace

void SwallowCurrent(ErrorKinds kinds, std::string_view where) {
  ClassifiedError error = ClassifyCurrentException();
  if (!Takes(kinds, error.kind)) throw;
  com::ReportError(com::ErrorReport{error.kind, com::ErrorGap::None, std::string(where),
                                    std::move(error.message), error.code});
}

}  // namespace vlmx
