// An independent reader of the few parts of a binary Word document that the patcher's results
// are checked against: the FIB fields, the piece table, the story text and the character runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/ptr.h"
#include "platform/com/storage/storage_interfaces.h"

namespace doc_test {

using Bytes = std::vector<uint8_t>;

uint32_t U32(const Bytes& bytes, size_t at);
uint16_t U16(const Bytes& bytes, size_t at);

/// The whole content of a stream of a storage (empty when it is missing).
Bytes StreamBytes(com::IStorage& storage, const char16_t* name);

/// One character run as the character pages of a file give it.
struct CharRun {
  uint32_t fcStart = 0;
  uint32_t fcEnd = 0;
  Bytes grpprl;
  /// The colour of the run's last sprmCCv (the one that holds), when it has one.
  std::optional<uint32_t> Colour() const;
};

/// The document's text and runs, read from its two streams.
class DocInspector {
 public:
  DocInspector(Bytes document, Bytes table);

  uint32_t Fib(uint32_t offset) const { return U32(document_, offset); }
  const Bytes& Document() const { return document_; }
  const Bytes& Table() const { return table_; }

  /// The characters from cp `first` to before `end`.
  std::u16string Text(uint32_t first, uint32_t end) const;
  /// The character position of a file offset inside the text, if a piece holds it.
  std::optional<uint32_t> CpOfFc(uint32_t fc) const;
  /// The runs of the character bin table the FIB points at.
  std::vector<CharRun> Runs() const;
  /// The count of story k (ccpText, ccpFtn, ...).
  uint32_t StoryCount(int story) const { return Fib(0x4C + 4 * story); }

 private:
  struct Piece {
    uint32_t cpStart, cpEnd, fc;
    bool compressed;
  };
  Bytes document_, table_;
  std::vector<Piece> pieces_;
};

/// The packed colour of colour id n (1-based) of a story whose first colour is (3, 0, 0), counted
/// from the channel values 0, 3, 7, ..., 255, red first.
uint32_t MainStoryColour(uint32_t id);

}  // namespace doc_test
