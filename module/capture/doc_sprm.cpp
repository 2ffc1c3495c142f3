#include "module/capture/doc_sprm.h"

#include "module/capture/doc_bytes.h"

namespace vlmx::doc_sprm {
namespace {

// spra, the top three bits, chooses the operand's size.
constexpr int kSpraShift = 13;
constexpr unsigned kSpraVariable = 6;
constexpr size_t kFixedOperandLength[8] = {1, 1, 2, 4, 2, 2, 0, 3};

}  // namespace

std::optional<size_t> OperandLength(uint16_t sprm, std::span<const uint8_t> operand) {
  const unsigned spra = sprm >> kSpraShift;
  if (spra != kSpraVariable) return kFixedOperandLength[spra];
  if (operand.empty()) return std::nullopt;
  return size_t{1} + operand[0];
}

RunMarks ScanRunMarks(std::span<const uint8_t> grpprl, uint16_t revisionSprm) {
  RunMarks marks;
  size_t at = 0;
  while (at + 2 <= grpprl.size() && !(marks.revision && marks.hidden)) {
    const uint16_t sprm = doc_bytes::U16(grpprl, at);
    const std::optional<size_t> length = OperandLength(sprm, grpprl.subspan(at + 2));
    if (!length || *length > grpprl.size() - at - 2) break;
    marks.revision |= sprm == revisionSprm;
    marks.hidden |= sprm == kCFVanish;
    at += 2 + *length;
  }
  return marks;
}

}  // namespace vlmx::doc_sprm
