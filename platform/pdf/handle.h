// Handles of the host PDF library's objects.
//
// A handle is an opaque 8-byte value that the library gives out and takes back. It is stable for
// the life of what it names, and handles compare and order by value, so that they can key maps
// and sets. The value 0 means "none"; for PdfObj objects it is the null object.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace pdf {

/// A typed handle; Tag keeps the kinds apart, so a page cannot be passed for a document.
template <typename Tag>
class Handle {
 public:
  constexpr Handle() = default;
  /// Wraps a raw value; for the library that gives the handles out.
  constexpr explicit Handle(uint64_t value) : value_(value) {}

  /// The raw value, for the library that resolves it.
  constexpr uint64_t Value() const { return value_; }
  /// Whether this is the "none" handle (for objects: the null object).
  constexpr bool IsNone() const { return value_ == 0; }

  friend constexpr bool operator==(Handle, Handle) = default;
  friend constexpr auto operator<=>(Handle, Handle) = default;

 private:
  uint64_t value_ = 0;
};

}  // namespace pdf

template <typename Tag>
struct std::hash<pdf::Handle<Tag>> {
  std::size_t operator()(pdf::Handle<Tag> handle) const noexcept {
    return std::hash<uint64_t>{}(handle.Value());
  }
};
