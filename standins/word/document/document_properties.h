// BuiltInDocumentProperties: the title, author and other properties of a document.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"
#include "standins/word/core/document_bound.h"

namespace standins::word {

/// The built-in properties, by index (WdBuiltInProperty) or by name.
class DocumentProperties : public com::DispatchObject<DocumentProperties>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(const com::Variant& index);
};

/// One property and its value as it is now.
class DocumentProperty : public com::DispatchObject<DocumentProperty> {
 public:
  DocumentProperty(std::u16string name, com::Variant value)
      : name_(std::move(name)), value_(std::move(value)) {}
  static const com::MemberTable& Members();
  std::u16string Name() { return name_; }
  com::Variant Value() { return value_; }

 private:
  std::u16string name_;
  com::Variant value_;
};

com::Ptr<com::IDispatch> NewBuiltInProperties(const std::shared_ptr<DocumentState>& document);

}  // namespace standins::word
