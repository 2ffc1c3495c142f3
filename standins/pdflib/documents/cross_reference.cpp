#include "standins/pdflib/documents/cross_reference.h"

#include <cstdio>

namespace standins::pdflib {
namespace {

/// Object 0 heads the list of free objects with the highest generation.
constexpr uint32_t kFreeListGeneration = 65535;
/// A classic entry is exactly 20 bytes, its end-of-line included.
constexpr size_t kClassicEntryBytes = 20;

}  // namespace

CrossReference::Entry& CrossReference::Slot(uint32_t number) {
  if (number >= entries_.size()) entries_.resize(number + 1);
  return entries_[number];
}

CrossReference::Entry CrossReference::At(uint32_t number) const {
  if (number == 0) return {Type::kFree, 0, kFreeListGeneration};
  return number < entries_.size() ? entries_[number] : Entry{};
}

void CrossReference::SetOffset(uint32_t number, uint64_t offset) {
  Slot(number) = {Type::kAtOffset, offset, 0};
}

std::string CrossReference::ClassicTable(uint32_t size) const {
  std::string table = "xref\n0 " + std::to_string(size) + "\n";
  table.reserve(table.size() + size * kClassicEntryBytes);
  for (uint32_t number = 0; number < size; ++number) {
    const Entry entry = At(number);
    char line[kClassicEntryBytes + 1];
    std::snprintf(line, sizeof line, "%010llu %05u %c \n", static_cast<unsigned long long>(entry.place),
                  static_cast<unsigned>(entry.index), entry.type == Type::kAtOffset ? 'n' : 'f');
    table.append(line, kClassicEntryBytes);
  }
  return table;
}

}  // namespace standins::pdflib
