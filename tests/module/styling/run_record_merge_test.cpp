// The run records of a paragraph made disjoint, each piece with the formatting of all that
// cover it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/styling/run_record_merge.h"

namespace {

using vlmx::TextRunRecord;
using vlmx::TextRunRecords;
namespace flag = vlmx::TextStyleFlag;

// Sets only the highlight index of the style info; the other fields keep their defaults. An index
// of 0 stands for no highlight colour, and Show then leaves it out.
TextRunRecord Record(int32_t start, int32_t end, vlmx::TextStyleFlags flags, int32_t highlight = 0) {
  TextRunRecord record{start, end, flags, {}};
  record.info.highlightIndex = highlight;
  return record;
}

// Writes start-end:flags for each record, with the flags as one decimal sum, so 257 is underline
// (1) plus highlight (256). A space follows each record, the last one too, which is why the
// expected strings end in a space.
std::string Show(const TextRunRecords& records) {
  std::string text;
  for (const TextRunRecord& r : records) {
    text += std::to_string(r.start) + "-" + std::to_string(r.end) + ":" + std::to_string(r.flags);
    if (r.info.highlightIndex != 0) text += "/h" + std::to_string(r.info.highlightIndex);
    text += " ";
  }
  return text;
}

struct MergeCase {
  const char* name;
  TextRunRecords records;
  std::string expected;
};

// In the overlap case, underline on 0-6 and highlight on 3-9 are cut at 3 and 6: 0-3 keeps 1, 3-6
// gets 1 + 256 = 257 and 6-9 keeps 256. Results come out ordered by start even when the input is
// not, as the touching records show.
TEST(RunRecordMerge, CutsRecordsAtEveryBoundaryWithTheUnionOfTheirFlags) {
  const std::vector<MergeCase> cases = {
      {"highlight inside underline",
       {Record(0, 10, flag::kUnderline), Record(4, 6, flag::kHighlight, 7)},
       "0-4:1 4-6:257/h7 6-10:1 "},
      {"three records of one range become one",
       {Record(2, 5, flag::kUnderline), Record(2, 5, flag::kStrikethrough), Record(2, 5, flag::kSubscript)},
       "2-5:67 "},
      {"touching records stay apart",
       {Record(5, 9, flag::kUnderline), Record(0, 5, flag::kUnderline)},
       "0-5:1 5-9:1 "},
      {"same start, shorter first",
       {Record(2, 8, flag::kStrikethrough), Record(2, 12, flag::kHighlight, 3)},
       "2-8:320/h3 8-12:256/h3 "},
      {"overlap",
       {Record(0, 6, flag::kUnderline), Record(3, 9, flag::kHighlight, 4)},
       "0-3:1 3-6:257/h4 6-9:256/h4 "},
      {"line break inside underline",
       {Record(0, 9, flag::kUnderline), Record(4, 5, flag::kLineBreak)},
       "0-4:1 4-5:4097 5-9:1 "},
      // Three nested records: cut again after each piece, never an inverted or overlapping one.
      {"three nested records",
       {Record(0, 20, flag::kHighlight, 7), Record(2, 10, flag::kUnderline),
        Record(4, 6, flag::kStrikethrough)},
       "0-2:256/h7 2-4:257/h7 4-6:321/h7 6-10:257/h7 10-20:256/h7 "},
      {"a point of the text is kept", {Record(0, 4, flag::kUnderline), Record(2, 2, 0)}, "0-4:1 2-2:0 "},
  };
  for (const MergeCase& c : cases) {
    // MakeRunRecordsDisjoint rewrites the vector it is given, so it works on a copy and the case
    // stays const.
    TextRunRecords records = c.records;
    vlmx::MakeRunRecordsDisjoint(records);
    EXPECT_EQ(Show(records), c.expected) << c.name;
  }
}

// The index comes from the first record that has the highlight flag, so the order of the arguments
// matters. An index without that flag is ignored: the line break record carries 5, yet the result
// is 0.
TEST(RunRecordMerge, TheFirstHighlightOfTwoWins) {
  const TextRunRecord first = Record(0, 4, flag::kHighlight, 7);
  const TextRunRecord second = Record(0, 4, flag::kHighlight, 4);
  EXPECT_EQ(vlmx::MergeRunStyles(first, second).highlightIndex, 7);
  EXPECT_EQ(vlmx::MergeRunStyles(Record(0, 4, flag::kUnderline), second).highlightIndex, 4);
  EXPECT_EQ(
      vlmx::MergeRunStyles(Record(0, 4, flag::kUnderline), Record(0, 4, flag::kLineBreak, 5)).highlightIndex,
      0);
}

}  // namespace
