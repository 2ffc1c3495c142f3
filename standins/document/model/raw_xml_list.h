// Elements of the source file that a property set does not read, kept for saving.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "standins/document/model/raw_xml.h"

namespace standins::document {

/// A list of kept elements that takes the size of a pointer while it is empty, as it is for nearly
/// every property set of a document. Copies copy the list.
class RawXmlList {
 public:
  using const_iterator = std::vector<RawXml>::const_iterator;

  RawXmlList() noexcept = default;
  RawXmlList(const RawXmlList& other) : items_(other.empty() ? nullptr : Copy(*other.items_)) {}
  RawXmlList(RawXmlList&&) noexcept = default;
  RawXmlList& operator=(const RawXmlList& other) {
    if (this != &other) items_ = other.empty() ? nullptr : Copy(*other.items_);
    return *this;
  }
  RawXmlList& operator=(RawXmlList&&) noexcept = default;
  ~RawXmlList() = default;

  bool empty() const noexcept { return !items_ || items_->empty(); }
  size_t size() const noexcept { return items_ ? items_->size() : 0; }
  const_iterator begin() const noexcept { return items_ ? items_->cbegin() : None().cbegin(); }
  const_iterator end() const noexcept { return items_ ? items_->cend() : None().cend(); }
  const RawXml& operator[](size_t index) const { return (*items_)[index]; }

  void push_back(RawXml item) {
    if (!items_) items_ = std::make_unique<std::vector<RawXml>>();
    items_->push_back(item);
  }
  void clear() noexcept { items_.reset(); }

 private:
  static std::unique_ptr<std::vector<RawXml>> Copy(const std::vector<RawXml>& items) {
    return std::make_unique<std::vector<RawXml>>(items);
  }
  static const std::vector<RawXml>& None() {
    static const std::vector<RawXml> none;
    return none;
  }

  std::unique_ptr<std::vector<RawXml>> items_;
};

}  // namespace standins::document
