// CustomDocumentProperties: the properties a user added to a document, by position or name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"
#include "standins/word/core/document_bound.h"

namespace standins::word {

/// msoPropertyTypeString: the model keeps every custom value as its text.
inline constexpr int32_t kPropertyTypeString = 4;

/// The custom properties in name order, from 1, or by name.
class CustomDocumentProperties : public com::DispatchObject<CustomDocumentProperties>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  int32_t Count();
  /// Fails for a position out of range or a name the document lacks.
  com::Ptr<com::IDispatch> Item(const com::Variant& index);
};

/// One custom property as it is now.
class CustomDocumentProperty : public com::DispatchObject<CustomDocumentProperty> {
 public:
  CustomDocumentProperty(std::u16string name, std::u16string value)
      : name_(std::move(name)), value_(std::move(value)) {}
  static const com::MemberTable& Members();
  std::u16string Name() { return name_; }
  int32_t Type() { return kPropertyTypeString; }
  std::u16string Value() { return value_; }

 private:
  std::u16string name_;
  std::u16string value_;
};

}  // namespace standins::word
