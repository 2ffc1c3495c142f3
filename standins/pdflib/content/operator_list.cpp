/*
 * Replays the collected operators to a sink, joining operands left over from an earlier list to
 * the first operator here.
 */
#include "standins/pdflib/content/operator_list.h"

#include <iterator>
#include <span>

namespace standins::pdflib {

void OperatorList::Replay(ContentOperatorSink& sink, std::vector<ContentOperand>& carried) {
  size_t begin = 0;
  for (const auto& [op, end] : operators_) {
    const std::span<const ContentOperand> own(operands_.data() + begin, end - begin);
    // Only the first operator can find carried operands; later ones get a view into operands_,
    // without a copy.
    if (carried.empty()) {
      sink.Operator(op, own);
    } else {
      carried.insert(carried.end(), own.begin(), own.end());
      sink.Operator(op, carried);
      carried.clear();
    }
    begin = end;
  }
  const auto left = operands_.begin() + static_cast<std::ptrdiff_t>(begin);
  carried.insert(carried.end(), std::make_move_iterator(left), std::make_move_iterator(operands_.end()));
}

}  // namespace standins::pdflib
