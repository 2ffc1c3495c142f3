/*
 * Assembles the bytes of a Word binary document from a DocSpec and stores them as a compound file.
 * BuildDoc lays out the document stream as header, UTF-16 text, paragraph pages and character
 * pages, then appends the tables to the table stream and records their offsets and lengths in the
 * header. The order matters: page numbers and table offsets are taken from the current stream
 * sizes, so whatever comes earlier must already be complete. ListLevel and ListRecord prepare list
 * data for the spec, and WriteDocFile puts the finished streams into a file.
 */
#include "tests/module/doc_binary/doc_builder.h"

#include "platform/com/ptr.h"
#include "platform/com/storage/structured_storage.h"
#include "platform/win/paths.h"

namespace doc_test {
namespace {

constexpr uint32_t kFibSize = 0x400;
constexpr uint32_t kTextStart = kFibSize;

// Stores the low byte first and grows the buffer when needed, so passing bytes.size() as the
// position appends.
void Put16(Bytes& bytes, size_t at, uint16_t value) {
  if (bytes.size() < at + 2) bytes.resize(at + 2);
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(Bytes& bytes, size_t at, uint32_t value) {
  if (bytes.size() < at + 4) bytes.resize(at + 4);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Append32(Bytes& bytes, uint32_t value) { Put32(bytes, bytes.size(), value); }

// Rounds the size up to a multiple of 512 with zeros: 1025 bytes become 1536, while 1024 stay as
// they are.
void PadToPage(Bytes& bytes) { bytes.resize((bytes.size() + 511) / 512 * 512); }

// Appends `bytes` to the table stream and points the FIB pair at them.
void AppendTable(DocStreams& doc, uint32_t fcField, const Bytes& bytes) {
  // The offset is the table's size before the insertion below, so it has to be stored first.
  Put32(doc.document, fcField, static_cast<uint32_t>(doc.table.size()));
  Put32(doc.document, fcField + 4, static_cast<uint32_t>(bytes.size()));
  doc.table.insert(doc.table.end(), bytes.begin(), bytes.end());
}

// Expects one more start than pages, the last being the end of the covered range; n pages thus
// give 8n + 4 bytes.
Bytes BinTable(const std::vector<uint32_t>& starts, const std::vector<uint32_t>& pages) {
  Bytes table;
  for (uint32_t start : starts) Append32(table, start);
  for (uint32_t page : pages) Append32(table, page);
  return table;
}

// Paragraph pages of at most 20 paragraphs; only the offsets and the count matter here.
Bytes ParagraphPages(const std::vector<uint32_t>& ends, uint32_t firstPage, Bytes& binTable) {
  Bytes pages;
  std::vector<uint32_t> starts{kTextStart}, numbers;
  for (size_t first = 0; first < ends.size(); first += 20) {
    const size_t count = std::min<size_t>(20, ends.size() - first);
    Bytes page(512, 0);
    // A later page opens where the previous page's last paragraph ended, so the ranges join
    // without gaps.
    Put32(page, 0, first == 0 ? kTextStart : ends[first - 1]);
    for (size_t k = 0; k < count; ++k) Put32(page, 4 * (k + 1), ends[first + k]);
    page[511] = static_cast<uint8_t>(count);
    numbers.push_back(firstPage + static_cast<uint32_t>(pages.size() / 512));
    starts.push_back(ends[first + count - 1]);
    pages.insert(pages.end(), page.begin(), page.end());
  }
  binTable = BinTable(starts, numbers);
  return pages;
}

// How many runs from `first` on one character page takes: at most eight, as many as fit.
size_t RunsOnPage(const std::vector<Bytes>& grpprls, size_t first) {
  size_t count = 0, used = 0;
  while (first + count < grpprls.size() && count < 8) {
    // Besides its properties, a run may need a length byte and one byte lost to even alignment.
    const size_t need = grpprls[first + count].size() + 2;
    // For n = count + 1 runs, the offsets take 4(n + 1) bytes and the slots n, together 5n + 4.
    // Two runs of 246 bytes just fit: 14 + 248 + 248 = 510.
    if (5 * (count + 1) + 4 + used + need > 510) break;
    used += need;
    ++count;
  }
  // Reporting at least one run keeps the loop in CharacterPages moving forward.
  return std::max<size_t>(count, 1);
}

// Character pages, the properties stored from the page's end down.
Bytes CharacterPages(const std::vector<uint32_t>& starts, const std::vector<Bytes>& grpprls,
                     uint32_t firstPage, Bytes& binTable) {
  Bytes pages;
  std::vector<uint32_t> tableStarts, numbers;
  for (size_t first = 0; first < grpprls.size();) {
    const size_t count = RunsOnPage(grpprls, first);
    Bytes page(512, 0);
    // Needs one more start than property lists, because the end of the last run is read too.
    for (size_t k = 0; k <= count; ++k) Put32(page, 4 * k, starts[first + k]);
    size_t free = 511;
    for (size_t k = 0; k < count; ++k) {
      const Bytes& grpprl = grpprls[first + k];
      // The slot stays zero, which marks a run without properties.
      if (grpprl.empty()) continue;
      // The block must start at an even offset because its slot byte holds half of it. For three
      // bytes of properties placed first, 511 - 1 - 3 = 507 is rounded down to 506 and stored as
      // 253.
      free = (free - 1 - grpprl.size()) & ~size_t{1};
      page[free] = static_cast<uint8_t>(grpprl.size());
      std::copy(grpprl.begin(), grpprl.end(), page.begin() + static_cast<ptrdiff_t>(free + 1));
      page[4 * (count + 1) + k] = static_cast<uint8_t>(free / 2);
    }
    page[511] = static_cast<uint8_t>(count);
    tableStarts.push_back(starts[first]);
    numbers.push_back(firstPage + static_cast<uint32_t>(pages.size() / 512));
    pages.insert(pages.end(), page.begin(), page.end());
    first += count;
  }
  tableStarts.push_back(starts.back());
  binTable = BinTable(tableStarts, numbers);
  return pages;
}

Bytes Clx(uint32_t characters) {
  Bytes clx{0x01};  // one Prc with two bytes of properties, to be walked over
  Put16(clx, 1, 2);
  clx.insert(clx.end(), {0x00, 0x00, 0x02});
  Bytes plc;
  Append32(plc, 0);
  Append32(plc, characters);
  Put16(plc, plc.size(), 0);
  // This offset lies two bytes into the eight-byte piece entry. Bit 0x40000000 is clear in it, so
  // DocInspector reads the text as two bytes per character.
  Append32(plc, kTextStart);
  Put16(plc, plc.size(), 0);
  Append32(clx, static_cast<uint32_t>(plc.size()));
  clx.insert(clx.end(), plc.begin(), plc.end());
  return clx;
}

void AppendRecordHeader(Bytes& bytes, uint16_t version, uint16_t type, uint32_t length) {
  Put16(bytes, bytes.size(), version);
  Put16(bytes, bytes.size(), type);
  Append32(bytes, length);
}

Bytes Drawing(const std::vector<uint32_t>& shapeBoxes) {
  Bytes shapes;
  for (uint32_t box : shapeBoxes) {
    Bytes shape;
    AppendRecordHeader(shape, 0x0002, 0xF00A, 8);
    shape.resize(shape.size() + 8, 0);
    // The length 12 covers the two properties below, each a 16-bit id and a 32-bit value.
    AppendRecordHeader(shape, 0x0023, 0xF00B, 12);
    Put16(shape, shape.size(), 0x0004);  // a simple property before the text id
    Append32(shape, 7);
    Put16(shape, shape.size(), 0x0080);
    // The box number goes into the upper 16 bits counted from 1, so box 0 is stored as 0x00010000.
    Append32(shape, (box + 1) << 16);
    AppendRecordHeader(shapes, 0x000F, 0xF004, static_cast<uint32_t>(shape.size()));
    shapes.insert(shapes.end(), shape.begin(), shape.end());
  }
  Bytes drawing;
  AppendRecordHeader(drawing, 0x000F, 0xF000, 0);
  drawing.push_back(0);  // dgglbl of the main document's drawing
  AppendRecordHeader(drawing, 0x000F, 0xF002, static_cast<uint32_t>(shapes.size()));
  drawing.insert(drawing.end(), shapes.begin(), shapes.end());
  return drawing;
}

std::vector<RunSpec> OneRunPerParagraph(const std::u16string& text) {
  std::vector<RunSpec> runs;
  uint32_t length = 0;
  for (char16_t c : text) {
    ++length;
    if (c == u'\r' || c == 7) runs.push_back({std::exchange(length, 0), {}});
  }
  // Text after the last mark gets a run of its own, so the lengths add up to the whole text:
  // "ab\rcd" gives 3 and 2.
  if (length != 0) runs.push_back({length, {}});
  return runs;
}

}  // namespace

DocStreams BuildDoc(const DocSpec& spec) {
  DocStreams doc;
  doc.document.assign(kFibSize, 0);
  Put16(doc.document, 0x00, spec.ident);
  Put16(doc.document, 0x0A,
        static_cast<uint16_t>((spec.encrypted ? 0x0100 : 0) | (spec.tableOne ? 0x0200 : 0)));
  std::u16string text;
  for (int story = 0; story < 8; ++story) {
    Put32(doc.document, 0x4C + 4 * story, static_cast<uint32_t>(spec.stories[story].size()));
    text += spec.stories[story];
  }
  for (char16_t c : text) Put16(doc.document, doc.document.size(), c);
  std::vector<uint32_t> paragraphEnds;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == 7)
      paragraphEnds.push_back(kTextStart + 2 * static_cast<uint32_t>(i + 1));
  }
  // Runs from the spec are taken as given, so their lengths have to add up to the length of all
  // stories together.
  const std::vector<RunSpec> runs = spec.runs.empty() ? OneRunPerParagraph(text) : spec.runs;
  std::vector<uint32_t> runStarts{kTextStart};
  std::vector<Bytes> grpprls;
  for (const RunSpec& run : runs) {
    // Characters take two bytes: a run of 3 starting at 0x400 ends at 0x406.
    runStarts.push_back(runStarts.back() + 2 * run.length);
    grpprls.push_back(run.grpprl);
  }
  // The pages that follow are numbered by stream size / 512, which is right only if they begin on
  // a page boundary.
  PadToPage(doc.document);
  Bytes papxTable, chpxTable;
  const Bytes papx =
      ParagraphPages(paragraphEnds, static_cast<uint32_t>(doc.document.size() / 512), papxTable);
  doc.document.insert(doc.document.end(), papx.begin(), papx.end());
  const Bytes chpx =
      CharacterPages(runStarts, grpprls, static_cast<uint32_t>(doc.document.size() / 512), chpxTable);
  doc.document.insert(doc.document.end(), chpx.begin(), chpx.end());

  AppendTable(doc, 0xFA, chpxTable);
  AppendTable(doc, 0x102, papxTable);
  AppendTable(doc, 0x1A2, Clx(static_cast<uint32_t>(text.size())));
  if (!spec.textBoxStarts.empty()) {
    Bytes plc;
    for (uint32_t start : spec.textBoxStarts) Append32(plc, start);
    // The n + 1 starts are followed by n zeroed entries of 22 bytes: {0, 5, 10} gives 12 + 44 = 56
    // bytes.
    plc.resize(plc.size() + 22 * (spec.textBoxStarts.size() - 1), 0);
    AppendTable(doc, 0x25A, plc);
  }
  if (!spec.shapeBoxes.empty()) AppendTable(doc, 0x22A, Drawing(spec.shapeBoxes));
  if (!spec.lists.empty()) {
    Bytes lists;
    Put16(lists, 0, static_cast<uint16_t>(spec.lists.size()));
    for (const Bytes& list : spec.lists) lists.insert(lists.end(), list.begin(), list.end());
    AppendTable(doc, 0x2E2, lists);
    // The levels follow the records directly but lie outside the length just stored, which covers
    // the count and the records.
    doc.table.insert(doc.table.end(), spec.levels.begin(), spec.levels.end());
    Put32(doc.document, 0x2EA, static_cast<uint32_t>(doc.table.size()));
    doc.table.resize(doc.table.size() + 4, 0);  // a PlfLfo with no overrides
  }
  return doc;
}

// The table stream's name follows tableOne and not the flag inside the header, so a caller can
// make the two disagree on purpose.
void WriteDocFile(const std::filesystem::path& path, const DocStreams& streams, bool tableOne) {
  const com::STGM mode = com::STGM_CREATE | com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE;
  com::Ptr<com::IStorage> root;
  com::StgCreateDocfile(win::FromNativePath(path.string()).c_str(), mode, 0, root.Out());
  const auto write = [&](const char16_t* name, const Bytes& bytes) {
    com::Ptr<com::IStream> stream;
    root->CreateStream(name, mode, 0, 0, stream.Out());
    stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr);
  };
  write(u"WordDocument", streams.document);
  write(tableOne ? u"1Table" : u"0Table", streams.table);
  write(u"\x05SummaryInformation", Bytes{0xFE, 0xFF, 0, 0, 1, 2, 3});
  root->Commit(com::STGC_DEFAULT);
}

Bytes ListLevel(const Bytes& papx, const Bytes& chpx) {
  Bytes level(28, 0);
  // Each size has one byte, so either part can hold at most 255 bytes. The character size comes
  // first here, although the paragraph modifiers come first in the data.
  level[24] = static_cast<uint8_t>(chpx.size());
  level[25] = static_cast<uint8_t>(papx.size());
  for (const Bytes* part : {&papx, &chpx}) {
    for (uint8_t byte : *part) level.push_back(byte);  // byte-wise: g++ 12 misreads empty inserts
  }
  level.insert(level.end(), {0x01, 0x00, 0x00, 0x00});  // a number text of one unit
  return level;
}

Bytes ListRecord(bool simple) {
  Bytes record(28, 0);
  record[26] = simple ? 1 : 0;
  return record;
}

}  // namespace doc_test
