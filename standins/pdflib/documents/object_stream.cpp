/*
 * Object text gathers in one buffer while numbers and offsets are noted beside it; Take then
 * writes the table and puts the buffer behind it.
 */
#include "standins/pdflib/documents/object_stream.h"

#include <utility>

namespace standins::pdflib {

std::string& ObjectStream::Open(uint32_t number) {
  numbers_.push_back(number);
  offsets_.push_back(objects_.size());
  return objects_;
}

ObjectStream::Packed ObjectStream::Take() {
  Packed packed;
  // Offsets count from the first object: objects 8 and 9 with texts of 4 and 6 bytes give "8 0 9
  // 5" and a newline, so first is 8.
  for (size_t index = 0; index < numbers_.size(); ++index) {
    packed.data += std::to_string(numbers_[index]);
    packed.data.push_back(' ');
    packed.data += std::to_string(offsets_[index]);
    packed.data.push_back(index + 1 == numbers_.size() ? '\n' : ' ');
  }
  packed.first = packed.data.size();
  packed.data += objects_;
  packed.numbers = std::move(numbers_);
  numbers_.clear();
  offsets_.clear();
  objects_.clear();
  return packed;
}

}  // namespace standins::pdflib
