// Making PDF objects of one document through the PdfObj table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/pdf/handles.h"

namespace standins::engine {

/// Makes objects in a document's object layer.
class PdfObjects {
 public:
  explicit PdfObjects(pdf::Document document);

  pdf::Document GetDocument() const { return document_; }
  pdf::ObjDocument Layer() const { return layer_; }

  pdf::Object Name(const char* name) const;
  pdf::Object Integer(int32_t value) const;
  pdf::Object Real(double value) const;
  pdf::Object Boolean(bool value) const;
  /// A string of bytes.
  pdf::Object Bytes(std::string_view bytes) const;
  /// A text string: UTF-16BE with its byte-order mark.
  pdf::Object Text(std::u16string_view text) const;
  pdf::Object Dictionary(bool indirect = false) const;
  pdf::Object Array() const;
  /// An array of numbers.
  pdf::Object Numbers(std::initializer_list<double> values) const;
  /// An indirect stream of `data` with `dictionary` (null: a new one); `filter` names the filter
  /// that the library encodes the data with, null for none.
  pdf::Object Stream(std::string_view data, pdf::Object dictionary, const char* filter) const;
  /// An indirect stream whose `data` is already encoded with the filter that `dictionary` names.
  pdf::Object EncodedStream(std::string_view data, pdf::Object dictionary) const;

  void Put(pdf::Object dictionary, const char* key, pdf::Object value) const;
  pdf::Object Get(pdf::Object dictionary, const char* key) const;
  void Append(pdf::Object array, pdf::Object value) const;

 private:
  pdf::Object NewStream(std::string_view data, pdf::Object dictionary, bool decoded) const;

  pdf::Document document_;
  pdf::ObjDocument layer_;
};

/// The bytes of a PDF text string: UTF-16BE with its byte-order mark.
std::string PdfTextBytes(std::u16string_view text);

}  // namespace standins::engine
