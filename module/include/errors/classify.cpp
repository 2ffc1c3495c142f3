/*
 * Rethrows the exception in flight so that the first matching handler sorts it and copies out its
 * code and text.
 */
#include "module/include/errors/classify.h"

#include <exception>
#include <new>

#include "module/include/errors/host_error.h"
#include "platform/com/error.h"

namespace vlmx {

ClassifiedError ClassifyCurrentException() {
  try {
    // With no exception being handled, this throw calls std::terminate, and the catch-all below
    // cannot stop it.
    throw;
  } catch (const com::Error& error) {
    return {com::ErrorKind::Com, error.Code(), error.what()};
  } catch (const HostError& error) {
    return {com::ErrorKind::Host, error.Code(), error.Describe()};
  } catch (const std::bad_alloc&) {
    return {com::ErrorKind::Other, 0, "out of memory"};
  } catch (const std::exception& error) {
    return {com::ErrorKind::Other, 0, error.what()};
  } catch (...) {
    return {com::ErrorKind::Other, 0, "unknown exception"};
  }
}

}  // namespace vlmx
