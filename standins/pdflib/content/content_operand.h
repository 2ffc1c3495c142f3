// An operand of a content-stream operator as the content reader hands it over. Numbers, names,
// strings and arrays of numbers and strings (what text shows hold) are read without a qpdf
// object; any other array and every dictionary is one, as qpdf's parser read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/pdflib/documents/qpdf_headers.h"

namespace standins::pdflib {

/// One operand: a number, name, string, boolean, null, array, dictionary or inline image.
class ContentOperand {
 public:
  static ContentOperand Null();
  static ContentOperand Boolean(bool value);
  static ContentOperand Integer(long long value);
  /// A real number as the stream spells it.
  static ContentOperand Real(std::string text);
  /// A name by its bytes, without the slash.
  static ContentOperand Name(std::string bytes);
  static ContentOperand String(std::string bytes);
  static ContentOperand Array(std::vector<ContentOperand> items);
  /// The data between ID and EI, as qpdf's tokenizer reads it.
  static ContentOperand InlineImage(std::string data);
  /// An object that qpdf parsed; its scalars and array items are read as operands of their own.
  static ContentOperand FromObject(QPDFObjectHandle object);

  bool IsNumber() const { return type_ == Type::kInteger || type_ == Type::kReal; }
  double Number() const { return number_; }
  bool IsName() const { return type_ == Type::kName; }
  /// The name's bytes, without the slash.
  const std::string& NameBytes() const { return text_; }
  bool IsString() const { return type_ == Type::kString; }
  const std::string& StringBytes() const { return text_; }
  bool IsArray() const { return type_ == Type::kArray || type_ == Type::kParsedArray; }
  const std::vector<ContentOperand>& Items() const { return items_; }
  bool IsDictionary() const { return type_ == Type::kDictionary; }
  /// The qpdf object of a dictionary or of an array that qpdf parsed.
  QPDFObjectHandle Object() const { return object_; }
  bool IsInlineImage() const { return type_ == Type::kInlineImage; }
  const std::string& InlineImageData() const { return text_; }

  /// The operand as qpdf writes it ("[ 1 2 ]", "/A#20b", "(text)").
  std::string Unparse() const;

 private:
  enum class Type : uint8_t {
    kNull,
    kBoolean,
    kInteger,
    kReal,
    kName,
    kString,
    kArray,
    kInlineImage,
    kParsedArray,
    kDictionary,
    kObject
  };

  ContentOperand(Type type, double number, std::string text)
      : type_(type), number_(number), text_(std::move(text)) {}

  Type type_ = Type::kNull;
  double number_ = 0;
  /// A real's spelling, a name's or string's bytes, an inline image's data, "true" or "false".
  std::string text_;
  std::vector<ContentOperand> items_;
  QPDFObjectHandle object_;
};

}  // namespace standins::pdflib
