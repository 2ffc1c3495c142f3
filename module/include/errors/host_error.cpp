/*
 * Formats a host error's code as unsigned hex, so -1 reads 0xFFFFFFFF.
 */
#include "module/include/errors/host_error.h"

#include <cstdio>

namespace vlmx {

std::string HostError::Describe() const {
  char text[40];
  std::snprintf(text, sizeof text, "host error 0x%08X", static_cast<unsigned>(code_));
  return text;
}

}  // namespace vlmx
