/*
 * Keeps each operand as a type with a number, a text or items, so that common operands need no
 * qpdf object. Text holds the bytes without syntax, such as a name without its slash, and Unparse
 * puts the syntax back through qpdf. Arrays and dictionaries that came from qpdf keep their object
 * and are written from it.
 */
#include "standins/pdflib/content/content_operand.h"

#include <charconv>
#include <cstdlib>

namespace standins::pdflib {

ContentOperand ContentOperand::Null() { return {Type::kNull, 0, {}}; }

ContentOperand ContentOperand::Boolean(bool value) { return {Type::kBoolean, 0, value ? "true" : "false"}; }

// The text keeps every digit, even where the double has to round, as it may beyond 2^53.
ContentOperand ContentOperand::Integer(long long value) {
  return {Type::kInteger, static_cast<double>(value), std::to_string(value)};
}

namespace {

/// The value of a real's spelling, as strtod reads it. from_chars reads the usual spellings
/// alike and far faster; strtod takes what it does not read whole (a leading '+', say).
double RealValue(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: for "1.2.3" from_chars reports no error but stops at the second point,
  // and strtod then gives 1.2.
  if (error == std::errc() && end == text.data() + text.size()) return value;
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

ContentOperand ContentOperand::Real(std::string text) {
  // Read before the text is moved away. The spelling is kept, so "1.50" is written back as "1.50".
  const double value = RealValue(text);
  return {Type::kReal, value, std::move(text)};
}

ContentOperand ContentOperand::Name(std::string bytes) { return {Type::kName, 0, std::move(bytes)}; }

ContentOperand ContentOperand::String(std::string bytes) { return {Type::kString, 0, std::move(bytes)}; }

ContentOperand ContentOperand::Array(std::vector<ContentOperand> items) {
  ContentOperand array(Type::kArray, 0, {});
  array.items_ = std::move(items);
  return array;
}

ContentOperand ContentOperand::InlineImage(std::string data) {
  return {Type::kInlineImage, 0, std::move(data)};
}

ContentOperand ContentOperand::FromObject(QPDFObjectHandle object) {
  if (object.isNull()) return Null();
  if (object.isBool()) return Boolean(object.getBoolValue());
  if (object.isInteger()) return Integer(object.getIntValue());
  if (object.isReal()) return Real(object.getRealValue());
  // Drops the leading slash, so "/Span" is held as "Span".
  if (object.isName()) return Name(object.getName().substr(1));
  if (object.isString()) return String(object.getStringValue());
  if (object.isInlineImage()) return InlineImage(object.getInlineImageValue());
  const Type type = object.isArray()        ? Type::kParsedArray
                    : object.isDictionary() ? Type::kDictionary
                                            : Type::kObject;
  ContentOperand operand(type, 0, {});
  if (type == Type::kParsedArray) {
    // The items serve Items() alone; Unparse writes a parsed array from its object. This has to
    // come before the object is moved from below.
    for (QPDFObjectHandle item : object.aitems()) operand.items_.push_back(FromObject(item));
  }
  operand.object_ = std::move(object);
  return operand;
}

std::string ContentOperand::Unparse() const {
  switch (type_) {
    case Type::kNull:
      return "null";
    case Type::kBoolean:
    case Type::kInteger:
    case Type::kReal:
      return text_;
    case Type::kName:
      return QPDFObjectHandle::newName("/" + text_).unparse();
    case Type::kString:
      return QPDFObjectHandle::newString(text_).unparse();
    case Type::kArray: {
      std::string text = "[ ";
      // Integers 1 and 2 give "[ 1 2 ]", and an empty array gives "[ ]".
      for (const ContentOperand& item : items_) text += item.Unparse() + " ";
      return text + "]";
    }
    case Type::kInlineImage:
      return QPDFObjectHandle::newInlineImage(text_).unparse();
    case Type::kParsedArray:
    case Type::kDictionary:
    case Type::kObject: {
      QPDFObjectHandle object = object_;  // qpdf's unparse is not const
      return object.unparse();
    }
  }
  return "null";
}

}  // namespace standins::pdflib
