// Small Word 97-2003 binary documents made by the tests: a FIB with the fields the patcher
// reads, the text in one piece, paragraph and character pages, and optional list and text-box
// tables.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace doc_test {

using Bytes = std::vector<uint8_t>;

/// A run of characters with its property modifiers.
struct RunSpec {
  uint32_t length = 0;
  Bytes grpprl;
};

/// What a test document holds.
struct DocSpec {
  /// The text of stories 0-7, each paragraph ending with '\r' (or 7 for a cell).
  std::array<std::u16string, 8> stories;
  /// The runs over the whole text, in order; when empty, one plain run per paragraph.
  std::vector<RunSpec> runs;
  /// Text-box starts, relative to story 6, then the end; empty for no text-box table.
  std::vector<uint32_t> textBoxStarts;
  /// The text box (0-based) of each drawing shape, in drawing order; empty for no drawing.
  std::vector<uint32_t> shapeBoxes;
  /// LSTF records (28 bytes each) and the LVL data after them; no list table when empty.
  std::vector<Bytes> lists;
  Bytes levels;
  bool tableOne = false;
  uint16_t ident = 0xA5EC;
  bool encrypted = false;
};

/// The two streams of the document.
struct DocStreams {
  Bytes document;
  Bytes table;
};

DocStreams BuildDoc(const DocSpec& spec);

/// Writes the document as a compound file; also writes a small "\x05SummaryInformation" stream.
void WriteDocFile(const std::filesystem::path& path, const DocStreams& streams, bool tableOne = false);

/// A paragraph of plain text with its mark.
inline std::u16string Paragraphs(int count, const std::u16string& text = u"ab") {
  std::u16string all;
  for (int i = 0; i < count; ++i) all += text + u"\r";
  return all;
}

/// An LVLF with its modifiers and an empty number text.
Bytes ListLevel(const Bytes& papx, const Bytes& chpx);
/// An LSTF record, simple (one level) or not (nine).
Bytes ListRecord(bool simple);

}  // namespace doc_test
