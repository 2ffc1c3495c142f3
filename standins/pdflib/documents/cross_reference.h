// Where each object of a file being written lies: at an offset of the file, or at an index of
// an object stream; written at the end as a classic table or as the rows of a cross-reference
// stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standins::pdflib {

/// The places of the objects of one file, by object number.
class CrossReference {
 public:
  void SetOffset(uint32_t number, uint64_t offset);
  void SetInObjectStream(uint32_t number, uint32_t stream, uint32_t index);

  /// The classic table of `size` entries, from its "xref" line to before "trailer".
  std::string ClassicTable(uint32_t size) const;

  /// The widths of the three fields of a cross-reference stream's rows, its /W.
  struct Widths {
    int type = 1;
    int place = 0;
    int index = 0;
  };
  Widths StreamWidths() const;
  /// The rows of a cross-reference stream of `size` entries, each after the PNG "Up" predictor
  /// (its /DecodeParms: /Predictor 12 and /Columns of the three widths), which leaves mostly
  /// zeros for the deflater.
  std::string PredictedStreamRows(uint32_t size, const Widths& widths) const;

 private:
  enum class Type : uint8_t { kFree = 0, kAtOffset = 1, kInObjectStream = 2 };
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
