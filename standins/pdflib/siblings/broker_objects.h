// The reference-counted objects that the broker hands out: string atoms, errors, buffers and
// containers.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/pdf/broker.h"

namespace standins::pdflib::broker_objects {

/// What every broker object starts with, so that a handle can be checked before it is used.
struct Counted {
  explicit Counted(uint32_t kind) : kind(kind) {}
  virtual ~Counted() = default;
  uint32_t kind;
  std::atomic<int32_t> references{1};
  /// Objects of the broker itself (its core errors) outlive every release.
  bool permanent = false;
};

inline constexpr uint32_t kStringKind = 0x53545231;     // "STR1"
inline constexpr uint32_t kErrorKind = 0x45525231;      // "ERR1"
inline constexpr uint32_t kBufferKind = 0x42554631;     // "BUF1"
inline constexpr uint32_t kContainerKind = 0x434F4E31;  // "CON1"

struct StringAtom : Counted {
  explicit StringAtom(std::string text) : Counted(kStringKind), text(std::move(text)) {}
  std::string text;
};

struct Error : Counted {
  Error(std::string message, std::string component, int32_t id)
      : Counted(kErrorKind), message(std::move(message)), component(std::move(component)), id(id) {}
  std::string message;
  std::string component;
  int32_t id;
};

struct Buffer : Counted {
  Buffer(std::size_t size, void* data, pdf::broker::BufferDataRelease release);
  ~Buffer() override;
  std::size_t size;
  void* data;
  pdf::broker::BufferDataRelease release;
  bool owned;
};

struct Container : Counted {
  Container() : Counted(kContainerKind) {}
};

/// The object of a handle if it is of that kind, else null.
template <typename T>
T* As(pdf::broker::Handle handle, uint32_t kind) {
  auto* counted = static_cast<Counted*>(handle);
  return counted != nullptr && counted->kind == kind ? static_cast<T*>(counted) : nullptr;
}

/// One more reference; nothing for null.
void AddRef(pdf::broker::Handle handle);
/// One reference less; the object goes with the last one. The broker's two core errors are
/// never freed.
void Release(pdf::broker::Handle handle);

}  // namespace standins::pdflib::broker_objects
