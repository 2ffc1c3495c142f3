// Where each object of a file being written lies, written at the end as a classic table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standins::pdflib {

/// The places of the objects of one file, by object number.
class CrossReference {
 public:
  void SetOffset(uint32_t number, uint64_t offset);

  /// The classic table of `size` entries, from its "xref" line to before "trailer".
  std::string ClassicTable(uint32_t size) const;

 private:
  enum class Type : uint8_t { kFree = 0, kAtOffset = 1 };
  struct Entry {
    Type type = Type::kFree;
    uint64_t place = 0;
    uint32_t index = 0;
  };
  Entry& Slot(uint32_t number);
  Entry At(uint32_t number) const;

  std::vector<Entry> entries_;
};

}  // namespace standins::pdflib
