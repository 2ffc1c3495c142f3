// An object stream being filled: the text of up to a hundred objects, packed after the table
// of their numbers and offsets as the file format lays it out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standins::pdflib {

/// The objects of one object stream, gathered one at a time.
class ObjectStream {
 public:
  /// The most objects that qpdf's writer puts into one stream.
  static constexpr size_t kCapacity = 100;

  /// The buffer that the next object's text is appended to; call Close() once it is whole.
  std::string& Open(uint32_t number);
  void Close() { objects_.push_back('\n'); }
  size_t Count() const { return numbers_.size(); }

  /// The stream's data and the offset of its first object (its /First); the stream is empty
  /// afterwards.
  struct Packed {
    std::string data;
    size_t first = 0;
    /// The objects' numbers, in the order of their indexes in the stream.
    std::vector<uint32_t> numbers;
  };
  Packed Take();

 private:
  std::vector<uint32_t> numbers_;
  std::vector<size_t> offsets_;
  std::string objects_;
};

}  // namespace standins::pdflib
