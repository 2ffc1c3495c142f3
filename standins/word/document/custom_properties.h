// CustomDocumentProperties: the properties a user added to a document, by position or name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"
#include "standins/document/model/document_properties.h"
#include "standins/word/core/document_bound.h"

namespace standins::word {

/// Word's types of custom document properties (msoPropertyType...).
namespace property_type {
inline constexpr int32_t Number = 1;
inline constexpr int32_t Boolean = 2;
inline constexpr int32_t Date = 3;
inline constexpr int32_t String = 4;
inline constexpr int32_t Float = 5;
}  // namespace property_type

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
  /// Types the stored value by its element: integers as VT_I4, "bool" as VT_BOOL, "filetime"
  /// and "date" as VT_DATE, reals as VT_R8, everything else (and a value that does not read as
  /// its type) as the text.
  CustomDocumentProperty(std::u16string name, const document::CustomProperty& stored);
  static const com::MemberTable& Members();
  std::u16string Name() { return name_; }
  int32_t Type() { return type_; }
  com::Variant Value() { return value_; }

 private:
  std::u16string name_;
  int32_t type_ = property_type::String;
  com::Variant value_;
};

}  // namespace standins::word
