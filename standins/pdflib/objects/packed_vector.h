// A growable array of plain values whose size and capacity are 32-bit: 16 bytes against a
// std::vector's 24, so that a node holding one is a word smaller. A store holds a node for every
// dictionary, array and scalar, hundreds of thousands in a long document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace standins::pdflib {

/// The items of an array or the entries of a dictionary: as a std::vector for the operations
/// the store uses, with pointers as iterators.
template <typename T>
class PackedVector {
  static_assert(std::is_trivially_copyable_v<T>, "items are moved as bytes");

 public:
  using value_type = T;
  using size_type = size_t;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<T*>;
  using const_reverse_iterator = std::reverse_iterator<const T*>;

  PackedVector() = default;
  PackedVector(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
  PackedVector(const T* first, const T* last) { assign(first, last); }
  PackedVector(const PackedVector& other) { assign(other.begin(), other.end()); }
  PackedVector(PackedVector&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  PackedVector& operator=(const PackedVector& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  PackedVector& operator=(PackedVector&& other) noexcept {
    PackedVector taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~PackedVector() { std::free(data_); }

  void swap(PackedVector& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  T& operator[](size_t index) { return data_[index]; }
  const T& operator[](size_t index) const { return data_[index]; }
  T& front() { return data_[0]; }
  const T& front() const { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }

  void assign(const T* first, const T* last) {
    const size_t count = static_cast<size_t>(last - first);
    if (count > capacity_) Reallocate(count);
    if (count > 0) std::memmove(data_, first, count * sizeof(T));
    size_ = static_cast<uint32_t>(count);
  }
  void reserve(size_t count) {
    if (count > capacity_) Reallocate(count);
  }
  void shrink_to_fit() {
    if (capacity_ > size_) Reallocate(size_);
  }
  void clear() { size_ = 0; }
  void resize(size_t count, const T& value = T{}) {
    const T fill = value;  // `value` may lie in the items, which growing moves
    reserve(count);
    for (size_t i = size_; i < count; ++i) data_[i] = fill;
    size_ = static_cast<uint32_t>(count);
  }
  void push_back(const T& value) {
    const T copy = value;  // `value` may lie in the items, which growing moves
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = copy;
  }
  void pop_back() { --size_; }

  /// Inserts before `position`; returns where the value went.
  T* insert(const T* position, const T& value) {
    const size_t index = static_cast<size_t>(position - data_);
    const T copy = value;  // `value` may lie in the items that move
    if (size_ == capacity_) Grow(size_ + 1);
    std::memmove(data_ + index + 1, data_ + index, (size_ - index) * sizeof(T));
    data_[index] = copy;
    ++size_;
    return data_ + index;
  }
  T* erase(const T* position) { return erase(position, position + 1); }
  T* erase(const T* first, const T* last) {
    const size_t index = static_cast<size_t>(first - data_);
    const size_t count = static_cast<size_t>(last - first);
    const size_t after = size_ - index - count;
    if (after > 0) std::memmove(data_ + index, data_ + index + count, after * sizeof(T));
    size_ -= static_cast<uint32_t>(count);
    return data_ + index;
  }

  friend bool operator==(const PackedVector& a, const PackedVector& b) {
    return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_ * sizeof(T)) == 0);
  }

 private:
  static constexpr size_t kMaxSize = std::numeric_limits<uint32_t>::max() / sizeof(T);
  static constexpr size_t kDoublingEnd = 4;

  /// Makes room for at least `needed` items: doubling up to kDoublingEnd, then by half again.
  /// Most dictionaries are structure elements of five or six entries, which then fit in six
  /// where doubling would give eight.
  void Grow(size_t needed) {
    const size_t capacity = capacity_;
    const size_t grown = capacity == 0 ? 1 : capacity < kDoublingEnd ? capacity * 2 : capacity + capacity / 2;
    Reallocate(grown > needed ? grown : needed);
  }
  void Reallocate(size_t count) {
    if (count > kMaxSize) throw std::length_error("packed vector too long");
    if (count == 0) {
      std::free(data_);
      data_ = nullptr;
      capacity_ = 0;
      return;
    }
    void* grown = std::realloc(data_, count * sizeof(T));
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<T*>(grown);
    capacity_ = static_cast<uint32_t>(count);
  }

  T* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
};

}  // namespace standins::pdflib
