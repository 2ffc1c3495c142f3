#include "module/hostlib/broker/broker_error.h"

#include <new>

#include "module/hostlib/broker/broker_client.h"

namespace vlmx::ZNR_NT_NMT {

namespace {

/// The component name that module errors carry into the broker.
constexpr const char* kModuleComponent = "BRV";

InterfaceTable& ErrorTable() { return Interfaces().error; }

void AddRef(pdf::broker::Handle handle) {
  if (handle == nullptr) return;
  if (auto addRef = ErrorTable().As<pdf::broker::ErrorAddRefProc>(pdf::broker::kErrorAddRef)) addRef(handle);
}

void Release(pdf::broker::Handle handle) {
  if (handle == nullptr) return;
  if (auto release = ErrorTable().As<pdf::broker::ErrorReleaseProc>(pdf::broker::kErrorRelease))
    release(handle);
}

}  // namespace

CZNRError::CZNRError(int32_t coreError) {
  if (!ErrorTable().EnsureBound()) return;
  handle_ = ErrorTable().As<pdf::broker::GetCoreErrorProc>(pdf::broker::kErrorCore)(coreError);
}

CZNRError::CZNRError(const char* component, const char* message, int32_t id) {
  if (!ErrorTable().EnsureBound()) return;
  handle_ = ErrorTable().As<pdf::broker::NewErrorProc>(pdf::broker::kErrorNew)(message, component, id, 0, 0);
}

CZNRError CZNRError::Adopt(pdf::broker::Handle handle) {
  CZNRError error;
  error.handle_ = handle;
  return error;
}

CZNRError CZNRError::FromException(const std::exception& error) {
  if (const auto* broker = dynamic_cast<const CZNRError*>(&error)) return *broker;
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return CZNRError(1);
  return CZNRError(kModuleComponent, error.what(), 0);
}

CZNRError::CZNRError(const CZNRError& other) : std::exception(other), handle_(other.handle_) {
  AddRef(handle_);
}

CZNRError& CZNRError::operator=(const CZNRError& other) {
  AddRef(other.handle_);
  Release(handle_);
  handle_ = other.handle_;
  return *this;
}

CZNRError::~CZNRError() { Release(handle_); }

const char* CZNRError::what() const noexcept {
  if (handle_ == nullptr || !ErrorTable().EnsureBound()) return "Invalid CZNRError";
  const auto message = ErrorTable().As<pdf::broker::ErrorGetMessageProc>(pdf::broker::kErrorMessage)(handle_);
  const auto text = Interfaces().string.As<pdf::broker::GetCStringProc>(pdf::broker::kStringGetCString);
  return message != nullptr && text != nullptr ? text(message) : "Invalid CZNRError";
}

}  // namespace vlmx::ZNR_NT_NMT
