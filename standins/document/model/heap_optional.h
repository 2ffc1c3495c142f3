// An optional value kept on the heap: the size of a pointer while it is empty.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace standins::document {

/// What `std::optional<T>` does, for large values that most properties never set: a paragraph's
/// frame or borders, a run's shading. Copies copy the value; the interface is optional's own, so
/// code reads the same whichever of the two a property uses.
template <typename T>
class HeapOptional {
 public:
  using value_type = T;

  HeapOptional() noexcept = default;
  HeapOptional(std::nullopt_t) noexcept {}  // NOLINT: converts as std::optional does
  template <typename U = T>
  requires std::constructible_from<T, U&&> &&(!std::same_as<std::remove_cvref_t<U>, HeapOptional>)&&(
      !std::same_as<std::remove_cvref_t<U>, std::nullopt_t>)&&(!std::same_as<std::remove_cvref_t<U>,
                                                                             std::optional<T>>)
      HeapOptional(U&& value)
      : value_(std::make_unique<T>(std::forward<U>(value))) {}  // NOLINT
  HeapOptional(const std::optional<T>& other)                   // NOLINT: converts as std::optional does
      : value_(other ? std::make_unique<T>(*other) : nullptr) {}
  HeapOptional(std::optional<T>&& other)  // NOLINT
      : value_(other ? std::make_unique<T>(std::move(*other)) : nullptr) {}
  HeapOptional(const HeapOptional& other) : value_(other ? std::make_unique<T>(*other) : nullptr) {}
  HeapOptional(HeapOptional&&) noexcept = default;
  ~HeapOptional() = default;

  HeapOptional& operator=(const HeapOptional& other) {
    if (this != &other) Assign(other.value_.get());
    return *this;
  }
  HeapOptional& operator=(HeapOptional&&) noexcept = default;
  HeapOptional& operator=(const std::optional<T>& other) {
    Assign(other ? &*other : nullptr);
    return *this;
  }
  HeapOptional& operator=(std::nullopt_t) noexcept {
    reset();
    return *this;
  }
  template <typename U = T>
  requires std::constructible_from<T, U&&> &&(!std::same_as<std::remove_cvref_t<U>, HeapOptional>)&&(
      !std::same_as<std::remove_cvref_t<U>, std::nullopt_t>)&&(!std::same_as<std::remove_cvref_t<U>,
                                                                             std::optional<T>>)HeapOptional&
  operator=(U&& value) {
    if (value_) {
      *value_ = std::forward<U>(value);
    } else {
      value_ = std::make_unique<T>(std::forward<U>(value));
    }
    return *this;
  }

  bool has_value() const noexcept { return value_ != nullptr; }
  explicit operator bool() const noexcept { return has_value(); }

  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }

  T& value() & { return Checked(); }
  const T& value() const& { return const_cast<HeapOptional*>(this)->Checked(); }
  template <typename U>
  T value_or(U&& fallback) const {
    return value_ ? *value_ : static_cast<T>(std::forward<U>(fallback));
  }

  template <typename... Args>
  T& emplace(Args&&... args) {
    value_ = std::make_unique<T>(std::forward<Args>(args)...);
    return *value_;
  }
  void reset() noexcept { value_.reset(); }

  /// A copy as a plain optional, for code that takes one.
  operator std::optional<T>() const {  // NOLINT: converts as a copy would
    return value_ ? std::optional<T>(*value_) : std::nullopt;
  }

  friend bool operator==(const HeapOptional& a, const HeapOptional& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a.has_value() || *a == *b;
  }
  friend bool operator==(const HeapOptional& a, std::nullopt_t) { return !a.has_value(); }
  template <typename U>
  requires(!std::same_as<std::remove_cvref_t<U>, HeapOptional>) &&
      (!std::same_as<std::remove_cvref_t<U>, std::nullopt_t>)&&(
          !std::same_as<std::remove_cvref_t<U>, std::optional<T>>)friend bool
      operator==(const HeapOptional& a, const U& value) {
    return a.has_value() && *a == value;
  }

 private:
  void Assign(const T* value) {
    if (value == nullptr) {
      reset();
    } else if (value_) {
      *value_ = *value;
    } else {
      value_ = std::make_unique<T>(*value);
    }
  }
  T& Checked() {
    if (!value_) throw std::bad_optional_access();
    return *value_;
  }

  std::unique_ptr<T> value_;
};

}  // namespace standins::document
