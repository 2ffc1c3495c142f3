// How the text of an object refers to an indirect one: "N 0 R" with the number that the file
// gives it, either at once or once the numbering reaches the text.
#pragma once

#include <cstdint>
#include <string>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectNumbering;

/// Writes the references of an object's text.
class ReferenceWriter {
 public:
  virtual ~ReferenceWriter() = default;
  /// Appends a reference to `node` to `out`, or marks its place there.
  virtual void AppendReference(std::string& out, NodeId node) = 0;
};

/// Numbers each object as its reference is written, so that objects are numbered in the order
/// the text first meets them.
class NumberedReferences final : public ReferenceWriter {
 public:
  explicit NumberedReferences(ObjectNumbering& numbering) : numbering_(numbering) {}
  void AppendReference(std::string& out, NodeId node) override;

 private:
  ObjectNumbering& numbering_;
};

/// Appends "N 0 R".
void AppendNumberedReference(std::string& out, uint32_t number);

}  // namespace standins::pdflib
