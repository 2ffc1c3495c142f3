// The doubly linked list with a count that the broker client keeps its registries in: objects
// link themselves at the head when made and unlink when destroyed.
#pragma once

#include <cstdint>

namespace vlmx::ZNR_NT_NMT {

template <typename T>
class LinkedList;

/// The links of an object of a LinkedList<T>.
template <typename T>
class ListLinks {
 public:
  T* Next() const { return next_; }

 private:
  friend class LinkedList<T>;
  T* next_ = nullptr;
  T* previous_ = nullptr;
};

/// Objects of type T (derived from ListLinks<T>), newest first.
template <typename T>
class LinkedList {
 public:
  /// The first object in list order (the last one linked).
  T* Head() const { return head_; }
  int32_t Count() const { return count_; }
  bool Empty() const { return head_ == nullptr; }

  void LinkAtHead(T& object) {
    Links(object).next_ = head_;
    if (head_ != nullptr) Links(*head_).previous_ = &object;
    head_ = &object;
    ++count_;
  }

  void Unlink(T& object) {
    ListLinks<T>& links = Links(object);
    if (links.previous_ != nullptr) Links(*links.previous_).next_ = links.next_;
    if (links.next_ != nullptr) Links(*links.next_).previous_ = links.previous_;
    if (head_ == &object) head_ = links.next_;
    links.next_ = links.previous_ = nullptr;
    --count_;
  }

 private:
  static ListLinks<T>& Links(T& object) { return object; }

  T* head_ = nullptr;
  int32_t count_ = 0;
};

}  // namespace vlmx::ZNR_NT_NMT
