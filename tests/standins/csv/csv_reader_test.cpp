/*
 * Feeds ReadCsv literal bytes and compares the table, or the line number in the CsvError, with
 * what the format calls for. The first row becomes the field names and the rest become records of
 * UTF-16 text. A malformed input throws instead of giving a partial table.
 */
#include "standins/services/csv/csv_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using standins::services::CsvError;
using standins::services::CsvTable;
using standins::services::ReadCsv;
using ::testing::ElementsAre;
using Row = std::vector<std::u16string>;

TEST(ReadCsv, FirstRowNamesTheFields) {
  const CsvTable table =
      ReadCsv("Name,Email,City\r\nAda,ada@example.org,London\r\nAlan,alan@example.org,Wilmslow\r\n");
  EXPECT_THAT(table.fieldNames, ElementsAre(u"Name", u"Email", u"City"));
  ASSERT_EQ(table.records.size(), 2u);
  EXPECT_EQ(table.records[1], (Row{u"Alan", u"alan@example.org", u"Wilmslow"}));
  // Indexes count from 0 and names match by exact case, so the lowercase name on the next line
  // finds nothing.
  EXPECT_EQ(table.FieldIndex(u"Email"), 1u);
  EXPECT_FALSE(table.FieldIndex(u"email"));
}

TEST(ReadCsv, ParsesTheFieldForms) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Row> records;
  };
  // A final line break ends the last record and does not start an empty one. Inside quotes, a
  // doubled quote stands for one and line breaks are kept as written. An empty line is a valid
  // record only when there is one column.
  const std::vector<Case> cases = {
      {"LineFeedsAndNoFinalBreak", "a,b\n1,2\n3,4", {{u"1", u"2"}, {u"3", u"4"}}},
      {"ByteOrderMark",
       "\xEF\xBB\xBF"
       "a,b\r\n1,2\r\n",
       {{u"1", u"2"}}},
      {"QuotedCommaQuoteAndBreaks",
       "a,b\r\n\"x, y\",\"say \"\"hi\"\"\r\nnext\"\r\n",
       {{u"x, y", u"say \"hi\"\r\nnext"}}},
      {"EmptyFields", "a,b,c\n,,\n\"\",x,\n", {{u"", u"", u""}, {u"", u"x", u""}}},
      {"SpacesKept", "a,b\n  1 , 2  \n", {{u"  1 ", u" 2  "}}},
      {"Utf8Text",
       "Nom,Ville\nZo\xC3\xAB,K\xC3\xB8"
       "benhavn\n",
       {{u"Zo\u00EB", u"K\u00F8benhavn"}}},
      {"HeaderOnly", "a,b\r\n", {}},
      {"OneColumnEmptyLine", "a\n1\n\n2\n", {{u"1"}, {u""}, {u"2"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadCsv(c.bytes).records, c.records) << c.name;
  }
}

TEST(ReadCsv, MalformedFileNamesItsLine) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t line;
  };
  const std::vector<Case> cases = {
      {"Empty", "", 1},
      {"UnclosedQuote", "a,b\n1,2\n3,\"never\nclosed\n", 3},
      {"QuoteInsidePlainField", "a,b\n1,2\n3,4\"5\n", 3},
      {"TextAfterClosingQuote", "a,b\n\"1\"x,2\n", 2},
      {"TooFewFields", "a,b,c\n1,2,3\n4,5\n", 3},
      {"TooManyFieldsAfterQuotedBreak", "a,b\n\"multi\nline\",2\n1,2,3\n", 4},
      {"LoneCarriageReturn", "a,b\n1,2\r3,4\n", 2},
      {"EmptyFieldName", "a,,c\n1,2,3\n", 1},
      {"RepeatedFieldName", "a,b,a\n1,2,3\n", 1},
      {"NotUtf8", "a,b\n1,\xC3\x28\n", 2},
      {"EmptyLineInMiddle", "a,b\n1,2\n\n3,4\n", 3},
  };
  for (const Case& c : cases) {
    try {
      ReadCsv(c.bytes);
      // Reached only when ReadCsv returns, which would otherwise let a missing error pass
      // unnoticed.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const CsvError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.name << ": " << error.what();
      EXPECT_THAT(error.what(), ::testing::StartsWith("line " + std::to_string(c.line) + ": ")) << c.name;
    }
  }
}

TEST(ReadCsvFile, ReadsAFileAndRefusesAMissingOne) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "vlmx_csv_reader_test.csv";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is read. Binary mode keeps the line breaks as written.
  std::ofstream(path, std::ios::binary) << "Name\r\nAda\r\n";
  EXPECT_EQ(standins::services::ReadCsvFile(path).records, (std::vector<Row>{{u"Ada"}}));
  std::filesystem::remove(path);
  EXPECT_THROW(standins::services::ReadCsvFile(path), CsvError);
}

}  // namespace
