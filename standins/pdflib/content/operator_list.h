// The operators of a stretch of content and their operands, as a reader collects them before
// they are handed to a sink in order.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "standins/pdflib/content/content_operand.h"
#include "standins/pdflib/content/content_reader.h"

namespace standins::pdflib {

/// The operators of a stream and their operands, in order.
class OperatorList {
 public:
  void AddOperand(ContentOperand operand) { operands_.push_back(std::move(operand)); }
  void AddOperator(std::string op) { operators_.emplace_back(std::move(op), operands_.size()); }
  /// Hands the operators to `sink`. `carried` holds the operands that the list of the bytes
  /// before left without an operator, which go to this list's first one, and receives those that
  /// this list leaves.
  void Replay(ContentOperatorSink& sink, std::vector<ContentOperand>& carried);

 private:
  std::vector<ContentOperand> operands_;
  /// Each operator with the end of its operands in `operands_`.
  std::vector<std::pair<std::string, size_t>> operators_;
};

}  // namespace standins::pdflib
