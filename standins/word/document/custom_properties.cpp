/*
 * Gives scripts the custom properties held in the document's settings, each with a value of the
 * type its stored element names. The collection finds an entry by name or position and makes a
 * property object from it. That object's constructor has the stored text parsed by the reader for
 * its type and falls back to the plain text when parsing fails, so a malformed value still reaches
 * the caller.
 */
#include "standins/word/document/custom_properties.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/com/date.h"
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

// A string index is looked up as a name, even when it holds digits; anything else is converted to
// a whole number and taken as a position from 1. Both ways leave `found` at the end when nothing
// matches, so one test covers both failures.
com::Ptr<com::IDispatch> CustomDocumentProperties::Item(const com::Variant& index) {
  const auto& properties = Model().GetSettings().customProperties;
  auto found = properties.end();
  if (index.Type() == com::VT_BSTR) {
    found = properties.find(com::FromVariant<std::u16string>(index));
  } else {
    const int32_t number = com::FromVariant<int32_t>(index.ConvertedTo(com::VT_I4));
    // The range is tested before stepping, since moving an iterator past the end is undefined.
    // Position 3 steps 2 entries from the first; position 0 is refused.
    if (number >= 1 && number <= Count()) found = std::next(properties.begin(), number - 1);
  }
  if (found == properties.end()) NoSuchMember("no such custom property");
  return com::Make<CustomDocumentProperty>(found->first, found->second);
}

namespace {

bool IsOneOf(std::string_view type, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), type) != names.end();
}

bool IsIntegerType(std::string_view type) {
  return IsOneOf(type, {"i1", "i2", "i4", "i8", "int", "ui1", "ui2", "ui4", "ui8", "uint"});
}

bool IsRealType(std::string_view type) { return IsOneOf(type, {"r4", "r8", "decimal"}); }

bool IsDateType(std::string_view type) { return IsOneOf(type, {"filetime", "date"}); }

// Narrows the text for from_chars, which reads only char. Other characters become '?', not
// nothing, so that a number with a foreign character in it is rejected instead of being read
// without it.
std::string Ascii(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

std::optional<int32_t> ReadInteger(std::u16string_view text) {
  const std::string digits = Ascii(text);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be the number: "12a" stops at the "a" and gives nullopt, as do an empty
  // text and one with a leading space.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<double> ReadReal(std::u16string_view text) {
  const std::string digits = Ascii(text);
  double value = 0;
  // from_chars ignores the locale, so the decimal separator is a point on any system: "2.5" reads,
  // while "2,5" stops at the comma and is refused.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<bool> ReadBoolean(std::u16string_view text) {
  // The match is exact and case-sensitive: "True" is no boolean here and stays text.
  if (text == u"true" || text == u"1") return true;
  if (text == u"false" || text == u"0") return false;
  return std::nullopt;
}

/// An ISO 8601 time as the file writes it; the "Z" of UTC and any fraction of a second dropped.
std::optional<com::DATE> ReadFileTime(std::u16string_view text) {
  // The "Z" needs its own step because a time without a fraction has no point to cut at:
  // "10:20:30Z" and "10:20:30.5Z" both end up as "10:20:30".
  if (!text.empty() && text.back() == u'Z') text.remove_suffix(1);
  if (const std::size_t fraction = text.find(u'.'); fraction != std::u16string_view::npos)
    text = text.substr(0, fraction);
  return com::ParseDate(text);
}

struct TypedValue {
  int32_t type;
  com::Variant value;
};

/// The value as its type; nullopt for a text type or a value that does not read as its type.
std::optional<TypedValue> TypedValueOf(const document::CustomProperty& stored) {
  const std::string_view type = stored.valueType;
  if (IsIntegerType(type)) {
    if (const auto number = ReadInteger(stored.text))
      return TypedValue{property_type::Number, com::Variant(*number)};
  } else if (IsRealType(type)) {
    if (const auto real = ReadReal(stored.text)) return TypedValue{property_type::Float, com::Variant(*real)};
  } else if (type == "bool") {
    if (const auto flag = ReadBoolean(stored.text))
      return TypedValue{property_type::Boolean, com::Variant(*flag)};
  } else if (IsDateType(type)) {
    if (const auto date = ReadFileTime(stored.text))
      return TypedValue{property_type::Date, com::Variant::Date(*date)};
  }
  // Also reached when a reader above fails, not just for text types and unknown type names.
  return std::nullopt;
}

}  // namespace

// Starts as text, with type_ at its String default, and replaces type and value together so they
// cannot disagree. Type "i4" with "42" gives Number and 42; "i4" with "abc" stays String and
// "abc".
CustomDocumentProperty::CustomDocumentProperty(std::u16string name, const document::CustomProperty& stored)
    : name_(std::move(name)), value_(std::u16string_view(stored.text)) {
  if (std::optional<TypedValue> typed = TypedValueOf(stored)) {
    type_ = typed->type;
    value_ = std::move(typed->value);
  }
}

com::Ptr<com::IDispatch> Document::CustomDocumentProperties() {
  // The word `class` is needed: inside this member the bare name means the Document method, not
  // the collection type.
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
