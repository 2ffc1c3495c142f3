#include "standins/word/document/custom_properties.h"

#include <iterator>

#include "platform/com/value_conversion.h"
#include "standins/document/model/document.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document.h"

namespace standins::word {

const com::MemberTable& CustomDocumentProperties::Members() {
  using M = com::Member<CustomDocumentProperties>;
  static const com::MemberTable table(
      u"CustomDocumentProperties", EitherWay({
                                       M::Get(u"Count", &CustomDocumentProperties::Count),
                                       M::Method(u"Item", com::DISPID_VALUE, &CustomDocumentProperties::Item),
                                   }));
  return table;
}

int32_t CustomDocumentProperties::Count() {
  return static_cast<int32_t>(Model().GetSettings().customProperties.size());
}

com::Ptr<com::IDispatch> CustomDocumentProperties::Item(const com::Variant& index) {
  const auto& properties = Model().GetSettings().customProperties;
  auto found = properties.end();
  if (index.Type() == com::VT_BSTR) {
    found = properties.find(com::FromVariant<std::u16string>(index));
  } else {
    const int32_t number = com::FromVariant<int32_t>(index.ConvertedTo(com::VT_I4));
    if (number >= 1 && number <= Count()) found = std::next(properties.begin(), number - 1);
  }
  if (found == properties.end()) NoSuchMember("no such custom property");
  return com::Make<CustomDocumentProperty>(found->first, found->second);
}

com::Ptr<com::IDispatch> Document::CustomDocumentProperties() {
  return com::Make<class CustomDocumentProperties>(Shared());
}

const com::MemberTable& CustomDocumentProperty::Members() {
  using M = com::Member<CustomDocumentProperty>;
  static const com::MemberTable table(u"CustomDocumentProperty",
                                      EitherWay({
                                          M::Get(u"Name", com::DISPID_VALUE, &CustomDocumentProperty::Name),
                                          M::Get(u"Type", &CustomDocumentProperty::Type),
                                          M::Get(u"Value", &CustomDocumentProperty::Value),
                                      }));
  return table;
}

}  // namespace standins::word
