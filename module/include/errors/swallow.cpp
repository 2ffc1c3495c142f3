/*
 * Decides inside a catch block whether the current exception ends there: it is classified, its
 * kind is tested against the caller's mask, and it is then rethrown or taken.
 */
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
  // Each kind is one bit: Com | Host is 3, and 3 & 4 is 0, so Other is not taken.
  return (static_cast<uint8_t>(kinds) & static_cast<uint8_t>(bit)) != 0;
}

void Report(std::string_view where, ClassifiedError error) {
  com::ReportError(com::ErrorReport{error.kind, com::ErrorGap::None, std::string(where),
                                    std::move(error.message), error.code});
}

}  // namespace

void SwallowCurrent(ErrorKinds kinds, std::string_view where) {
  ClassifiedError error = ClassifyCurrentException();
  // A bare throw passes on the original object, so outer handlers still see its own type.
  if (!Takes(kinds, error.kind)) throw;
  Report(where, std::move(error));
}

void SwallowCurrentExpecting(com::HRESULT expected, ErrorKinds kinds, std::string_view where) {
  ClassifiedError error = ClassifyCurrentException();
  if (!Takes(kinds, error.kind)) throw;
  // Tested after the mask, so the expected code is still rethrown when `kinds` lacks Com.
  if (error.kind == com::ErrorKind::Com && error.code == expected) return;
  Report(where, std::move(error));
}

}  // namespace vlmx
