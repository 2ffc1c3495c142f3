// ConvertToPDFEx: one conversion on the engine road, under the re-entry guard.
#pragma once

#include <cstdint>

namespace vlmx {

/// Runs the conversion driver for the prepared request and returns the last-error code; -1
/// at once while another conversion runs or when Word has no document open.
int32_t ConvertToPDFEx();

/// Holds the re-entry guard for its lifetime; released on every path out.
class ConversionBusyGuard {
 public:
  ConversionBusyGuard();
  ~ConversionBusyGuard();
  ConversionBusyGuard(const ConversionBusyGuard&) = delete;
  ConversionBusyGuard& operator=(const ConversionBusyGuard&) = delete;
};

}  // namespace vlmx
