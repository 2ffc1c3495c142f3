// Paragraph properties held once and shared by every block, layout and cache entry that has them.
#pragma once

#include <memory>

#include "standins/layout/paragraphs/paragraph_properties.h"

namespace standins::layout {

/// Resolved paragraph properties, shared rather than copied: they do not change while a layout
/// lives, and most paragraphs of a document have the same properties as many others. Copies
/// share one record; `Edit` gives a holder a record of its own first when it is shared. Two are
/// equal when their properties are.
class SharedProperties {
 public:
  /// The default properties, one record for all that start from them.
  SharedProperties();
  /// Holds `properties` in a record of its own. Implicit, so that resolved properties are given
  /// wherever shared ones are asked.
  SharedProperties(ParagraphProperties properties);  // NOLINT(google-explicit-constructor)

  const ParagraphProperties& operator*() const { return *record_; }
  const ParagraphProperties* operator->() const { return record_.get(); }
  /// Reads as the properties it holds wherever those are asked for.
  operator const ParagraphProperties&() const { return *record_; }  // NOLINT(google-explicit-constructor)
  /// The properties to change, in a record that no other holder sees.
  ParagraphProperties& Edit();
  /// Whether this and `other` hold the very same record.
  bool SharesRecordWith(const SharedProperties& other) const { return record_ == other.record_; }

  bool operator==(const SharedProperties& other) const {
    return SharesRecordWith(other) || *record_ == *other.record_;
  }

 private:
  std::shared_ptr<ParagraphProperties> record_;
};

}  // namespace standins::layout
