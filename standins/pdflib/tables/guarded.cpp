/*
 * Turns the exception being handled into a host error by rethrowing it and sorting it by type, so
 * it may run only inside a catch block.
 */
#include "standins/pdflib/tables/guarded.h"

#include <new>

#include "platform/pdf/host_error.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

void RaiseCurrentException() {
  try {
    throw;
  } catch (const HostError& failure) {
    pdf::RaiseHostError(static_cast<pdf::ErrorCode>(failure.Code()), failure.what());
  } catch (const pdf::HostError&) {
    throw;
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler must come first to keep the
    // out-of-memory code.
    pdf::RaiseHostError(pdf::error::kOutOfMemory, "out of memory");
  } catch (const std::exception& failure) {
    pdf::RaiseHostError(pdf::error::kGeneral, failure.what());
  }
}

}  // namespace standins::pdflib
