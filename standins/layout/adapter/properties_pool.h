// One shared record for each distinct set of paragraph properties read from a document.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "standins/layout/paragraphs/shared_properties.h"

namespace standins::layout {

/// Hands out the same record for equal paragraph properties while a document is read, so that
/// its paragraphs, their layouts and the paragraph cache hold each distinct set once.
class PropertiesPool {
 public:
  /// The record held for properties equal to `properties`, made now if there is none yet.
  SharedProperties Share(ParagraphProperties properties);

  /// Changes `properties` by `change` and shares the result; the record it held before, which
  /// other paragraphs may hold, stays as it was.
  template <typename Change>
  void Amend(SharedProperties& properties, Change change) {
    ParagraphProperties amended = *properties;
    change(amended);
    properties = Share(std::move(amended));
  }

  /// Distinct records handed out.
  size_t Size() const { return size_; }

 private:
  std::unordered_map<size_t, std::vector<SharedProperties>> records_;
  size_t size_ = 0;
};

}  // namespace standins::layout
