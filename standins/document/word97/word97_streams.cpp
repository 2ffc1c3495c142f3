/*
 * Builds the binary streams in memory: a header block, the text as UTF-16, padding to a page
 * boundary, then the paragraph pages and the character pages. The header is written first with its
 * offsets still zero, and AppendTable and the last steps of BuildWord97Streams fill them in once
 * the positions are known. The order matters, because page numbers are derived from the current
 * length of the document stream.
 */
#include "standins/document/word97/word97_streams.h"

#include <stdexcept>

#include "standins/document/model/inline.h"
#include "standins/document/word97/word97_bytes.h"
#include "standins/document/word97/word97_format.h"
#include "standins/document/word97/word97_pages.h"

namespace standins::document::word97 {
namespace {

using namespace format;

Bytes Fib() {
  // Fields not set here stay zero until the builder fills them in; the text follows directly at
  // kTextStart.
  Bytes fib(kTextStart, 0);
  Put16(fib, kIdent, kWordIdent);
  Put16(fib, kFibVersion, kFib97);
  Put16(fib, kLanguage, kLanguageEnglishUs);
  Put16(fib, kFlags, kFlagWhichTableStream | kFlagExtendedCharacters);
  Put16(fib, kFibBackVersion, kFibBack);
  Put16(fib, kShortCount, kShorts);
  Put16(fib, kLongCount, kLongs);
  Put16(fib, kPairCount, kPairs97);
  return fib;
}

/// Appends `bytes` to the table stream and points the FIB's fc/lcb pair at them.
void AppendTable(Word97Streams& streams, uint32_t fcField, const Bytes& bytes) {
  // Taken before the insertion, while the table's size is still the offset at which `bytes` will
  // start.
  Put32(streams.document, fcField, static_cast<uint32_t>(streams.table.size()));
  Put32(streams.document, fcField + 4, static_cast<uint32_t>(bytes.size()));
  streams.table.insert(streams.table.end(), bytes.begin(), bytes.end());
}

/// A Clx of one piece: all `characters` as UTF-16 at the start of the text. The PlcPcd is the
/// two character positions and one descriptor, whose fc is at its byte 2.
Bytes PieceTable(uint32_t characters) {
  constexpr size_t kHeader = 1 + 4;
  constexpr size_t kPlcPcd = 4 + 4 + kPieceDescriptorSize;
  Bytes clx(kHeader + kPlcPcd, 0);
  clx[0] = kPieceTableTag;
  Put32(clx, 1, static_cast<uint32_t>(kPlcPcd));
  // The first position, at kHeader, keeps the 0 from the initial fill.
  Put32(clx, kHeader + 4, characters);
  Put32(clx, kHeader + 8 + 2, kTextStart);
  return clx;
}

bool HasSubStories(const Word97Content& content) {
  for (size_t story = 1; story < kWord97StoryCount; ++story)
    if (!content.stories[story].empty()) return true;
  return false;
}

// Two bytes for each character: position 3 lies at kTextStart + 6.
uint32_t OffsetOf(size_t position) { return kTextStart + 2 * static_cast<uint32_t>(position); }

// An end is the offset just past the mark, so the mark belongs to the paragraph it closes.
std::vector<uint32_t> ParagraphEnds(const std::u16string& text) {
  std::vector<uint32_t> ends;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == kParagraphMarkChar || text[i] == kCellMarkChar) ends.push_back(OffsetOf(i + 1));
  return ends;
}

// Rounds up: with 512-byte pages, 1500 bytes become 1536, and 1536 stay as they are.
void PadToPage(Bytes& bytes) { bytes.resize((bytes.size() + kPageSize - 1) / kPageSize * kPageSize); }

// Exact only when the stream ends on a page boundary; otherwise the division would name a page
// that already holds data.
uint32_t NextPage(const Bytes& bytes) { return static_cast<uint32_t>(bytes.size() / kPageSize); }

}  // namespace

Word97Streams BuildWord97Streams(const Word97Content& content) {
  std::u16string text = content.AllText();
  std::vector<Word97Run> runs = content.runs;
  if (HasSubStories(content)) {
    text += kParagraphMarkChar;
    // The closing mark needs a run of its own, or the coverage check below would fail. It is in no
    // story's count, since the counts are taken from `content`.
    runs.push_back({1, {}});
  }
  // Starts with the text's offset and gains the end of each run, so it is one longer than
  // `grpprls`, as CharacterPages requires.
  std::vector<uint32_t> runStarts{kTextStart};
  std::vector<Bytes> grpprls;
  for (const Word97Run& run : runs) {
    runStarts.push_back(runStarts.back() + 2 * run.length);
    grpprls.push_back(run.grpprl);
  }
  if (runStarts.back() != OffsetOf(text.size()))
    throw std::invalid_argument("the runs do not cover the text");

  Word97Streams streams;
  streams.document = Fib();
  for (size_t story = 0; story < kWord97StoryCount; ++story)
    Put32(streams.document, kStoryCounts + 4 * story, static_cast<uint32_t>(content.stories[story].size()));
  for (char16_t c : text) Append16(streams.document, c);
  PadToPage(streams.document);
  const PagesAndBins paragraphs = ParagraphPages(kTextStart, ParagraphEnds(text), NextPage(streams.document));
  streams.document.insert(streams.document.end(), paragraphs.pages.begin(), paragraphs.pages.end());
  // Its page number can be taken only now that the paragraph pages are in the stream.
  const PagesAndBins characters = CharacterPages(runStarts, grpprls, NextPage(streams.document));
  streams.document.insert(streams.document.end(), characters.pages.begin(), characters.pages.end());
  // Written once the document stream has reached its full length; the table steps below only patch
  // fields inside it.
  Put32(streams.document, kStreamSize, static_cast<uint32_t>(streams.document.size()));

  AppendTable(streams, kCharacterBins, characters.binTable);
  AppendTable(streams, kParagraphBins, paragraphs.binTable);
  AppendTable(streams, kComplexTable, PieceTable(static_cast<uint32_t>(text.size())));
  return streams;
}

}  // namespace standins::document::word97
