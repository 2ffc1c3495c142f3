// Reading content-stream bytes into operators and their operands. Content that a writer made
// (numbers, names, strings, text-show arrays, property lists of names and numbers) is read by a
// tokenizer of our own where it is simple and otherwise straight from qpdf's tokens, alike;
// anything else (damage, nested arrays or dictionaries, stray brackets) is read by qpdf's
// content-stream parser, so that every stream reads as that parser reads it. A long stream is
// tokenized in pieces on several threads; the operators reach the sink in order on the calling
// thread.
#pragma once

#include <span>
#include <string>

#include "standins/pdflib/content/content_operand.h"

namespace standins::pdflib {

/// What receives the operators of a stream in order.
class ContentOperatorSink {
 public:
  virtual ~ContentOperatorSink() = default;
  /// One operator with the operands read since the operator before it.
  virtual void Operator(const std::string& op, std::span<const ContentOperand> operands) = 0;
};

/// Reads decoded content bytes into `sink`. A name that holds a zero byte reads as null. Damage
/// that qpdf's parser stops at ends the operators there.
void ReadContentOperators(const std::string& data, ContentOperatorSink& sink);

}  // namespace standins::pdflib
