// `vellumix merge` as a user runs it: a main document with MERGEFIELD fields and a CSV data
// source give one PDF per record, mailed into an outbox with --mail.
#include <gtest/gtest.h>

#include "tests/support/shell_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "merge_fixture.h"
#include "standins/document/builder/docx_builder.h"

namespace {

namespace fs = std::filesystem;
using test_support::BuildDir;
using test_support::Bytes;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

// Finds the "Pages:" line that pdfinfo prints and reads the number six characters on, past the
// label; atoi skips the padding between them. Without such a line the result is -1, which no
// expected page count equals.
int PageCount(const fs::path& pdf) {
  const RunResult info = RunShell("pdfinfo " + Quoted(pdf.string()));
  const size_t at = info.output.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.output.c_str() + at + 6);
}

// The lone "-" makes pdftotext write to standard output, where RunShell picks the text up, so no
// text file is left beside the PDF.
std::string TextOf(const fs::path& pdf) {
  return RunShell("pdftotext " + Quoted(pdf.string()) + " -").output;
}

/// Every object of the file uncompressed, so that text in unused objects shows too.
std::string UncompressedObjects(const fs::path& pdf) {
  return RunShell("qpdf --qdf --object-streams=disable --decode-level=all " + Quoted(pdf.string()) + " -")
      .output;
}

/// The characters that the ToUnicode maps of a file's fonts give, each as UTF-8 (BMP only).
std::set<std::string> ToUnicodeCharacters(const std::string& objects) {
  std::set<std::string> characters;
  // Walks the blocks between "beginbfchar" and "endbfchar", one after the other. The 11 added
  // below is the length of "beginbfchar", so the cut text starts at the first entry.
  for (size_t at = objects.find("beginbfchar"); at != std::string::npos;
       at = objects.find("beginbfchar", at + 1)) {
    const size_t end = objects.find("endbfchar", at);
    std::istringstream entries(objects.substr(at + 11, end - at - 11));
    // An entry is a pair such as "<0003> <0041>": the glyph code, then the text it stands for. The
    // code is read just to get past it.
    for (std::string code, target; entries >> code >> target;) {
      // Starts behind the "<" and takes four hex digits at a time; the bound leaves the closing
      // ">" out. "<0041>" has size 6 and gives one unit, while a ligature's "<00660066>" has size
      // 10 and gives two, at 1 and 5.
      for (size_t i = 1; i + 4 < target.size(); i += 4) {
        const auto unit = static_cast<uint32_t>(std::stoul(target.substr(i, 4), nullptr, 16));
        std::string utf8;
        if (unit < 0x80) {
          utf8 = std::string(1, static_cast<char>(unit));
        } else if (unit < 0x800) {
          // Two bytes, for example U+00E9: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits 0x29
          // give 0xA9. The shift binds tighter than the bitwise or.
          utf8 = {static_cast<char>(0xC0 | unit >> 6), static_cast<char>(0x80 | (unit & 0x3F))};
        } else {
          // Three bytes, for example U+20AC: the top four bits give 0xE2, the middle six 0x82 and
          // the low six 0xAC.
          utf8 = {static_cast<char>(0xE0 | unit >> 12), static_cast<char>(0x80 | (unit >> 6 & 0x3F)),
                  static_cast<char>(0x80 | (unit & 0x3F))};
        }
        characters.insert(utf8);
      }
    }
  }
  return characters;
}

/// The swallowed errors that the command line printed, but for the stories a document lacks,
/// which the field pre-pass asks Word for and skips by design.
std::string UnexpectedErrors(const std::string& output) {
  std::istringstream lines(output);
  std::string unexpected;
  for (std::string line; std::getline(lines, line);) {
    // An error line is recognised by the word "reported"; the rest of the output, such as the
    // "pdf:" and "mail:" lines, is passed over.
    if (line.find("reported") == std::string::npos) continue;
    // Both texts must be on the line: another failure in the same place, or a lacking story met
    // elsewhere, still counts as unexpected.
    if (line.find("PrepassStoryRanges") != std::string::npos &&
        line.find("no such story") != std::string::npos)
      continue;
    unexpected += line + "\n";
  }
  return unexpected;
}

std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  // A folder that was never created counts as empty, so a test that expects nothing to be written
  // need not care whether the merge got as far as creating it.
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  // Directory order is unspecified, and callers pair file i with record i. The sort is by text, so
  // this pairing holds for the three-record runs, whose names differ in their last digit, but not
  // for numbers of differing length.
  std::sort(files.begin(), files.end());
  return files;
}

/// The bytes of a message's PDF attachment (its base64 part, up to the next boundary).
std::string DecodedAttachment(const std::string& message) {
  // The search for the encoding starts at "application/pdf", so an earlier part of the message in
  // base64 is not taken for the attachment. If either text is lacking, the result is npos and the
  // function returns no bytes.
  const size_t header = message.find("Content-Transfer-Encoding: base64", message.find("application/pdf"));
  if (header == std::string::npos) return {};
  const size_t start = message.find("\r\n\r\n", header);
  // Base64 has no "-", so the first "--" after the part's headers must belong to the boundary that
  // follows the data.
  const size_t end = message.find("--", start);
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (size_t i = start; i < end; ++i) {
    const size_t value = alphabet.find(message[i]);
    // Line breaks and the "=" padding are not in the alphabet and are skipped. Bits left over at
    // the end, fewer than eight, are dropped.
    if (value == std::string::npos) continue;
    // Each character adds six bits, and a byte is taken from the top as soon as eight are waiting.
    // For "TW", 19 and 22 make 1238 with 12 bits; 1238 >> 4 is 77, "M", and four bits wait for the
    // next character. Older bits shift out of the integer without harm, because the mask keeps one
    // byte.
    bits = bits << 6 | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<char>(bits >> count & 0xFF));
    }
  }
  return bytes;
}

/// One record of the three-record source: its name, the word its body repeats, its address.
struct Person {
  std::string name;
  std::string word;
  std::string email;
  int words;
  // The page count expected of the record's PDF. It is not worked out from the word count, so a
  // change to `words` or to the letter's layout may need a new number here.
  int pages;
};

// The order counts: tests compare the i-th file with the i-th person. The page counts differ, so a
// batch cut at the wrong page shows up, and the words differ, so text that strays into another
// record's PDF can be traced to its owner.
const std::vector<Person> kPeople = {
    {"Alice Ashford", "alpha", "alice@example.org", 1200, 2},
    {"Bruno Bell", "bravo", "bruno@example.org", 100, 1},
    {"Chloe Carter", "charlie", "chloe@example.org", 1700, 3},
};

// Gives a test its own folder for the letter, the data, the results and the merge's temporary
// files. The folder's name depends on the process id alone, so tests in one process reuse the path
// and rely on TearDown to empty it.
class Merge : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vlmx-merge-" + std::to_string(::getpid()));
    temp = folder / "tmp";
    out = folder / "out";
    // Creates the parent folder along with the temporary one. The output folder is left out on
    // purpose of the setup: a test that needs it beforehand creates it itself.
    fs::create_directories(temp);
    main = folder / "letter.docx";
    data = folder / "people.csv";
  }
  void TearDown() override { fs::remove_all(folder); }

  void WritePeople(std::vector<Person> people = kPeople) {
    // The headings must match the field names in the letter that WriteMainDocument writes; Email
    // is no field of the letter but the column that --mail names.
    std::vector<std::vector<std::string>> rows = {{"Name", "Body", "Email"}};
    for (const Person& person : people)
      rows.push_back({person.name, merge_test::Words(person.word, person.words), person.email});
    merge_test::WriteCsv(data, rows);
  }

  /// Runs the merge with its own temporary folder and profile, and every swallowed error printed.
  RunResult RunMerge(const std::string& extra = "", const std::string& environment = "") {
    // The merge remembers its folder in the user's settings: a profile of the test's own.
    const std::string profile = "HOME=" + Quoted(folder.string()) +
                                " XDG_CONFIG_HOME=" + Quoted((folder / "config").string()) +
                                " XDG_STATE_HOME=" + Quoted((folder / "state").string()) + " ";
    // Both arguments are joined to the command as they are: `environment` must end with a space,
    // as in "VELLUMIX_INTERRUPT_AT=1 ", and `extra` must begin with one, as in " --mail Email".
    return RunShell(profile + environment + "TMPDIR=" + Quoted(temp.string()) + " VELLUMIX_ERRORS=1 " +
                    Quoted(BuildDir() + "/vellumix") + " merge " + Quoted(main.string()) + " --data " +
                    Quoted(data.string()) + " --out-dir " + Quoted(out.string()) + extra);
  }

  fs::path folder, temp, out, main, data;
};

TEST_F(Merge, EachRecordGetsAPdfOfItsOwnPagesAndTextAndTheMainDocumentStaysAsItWas) {
  merge_test::WriteMainDocument(main);
  WritePeople();
  // Taken before the run, so that the comparison at the end shows whether the merge wrote to the
  // user's letter.
  const std::string before = Bytes(main);
  const RunResult run = RunMerge();
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<fs::path> pdfs = FilesIn(out, ".pdf");
  // Has to stop the test on a mismatch, because the loop uses the same index for the files and for
  // kPeople.
  ASSERT_EQ(pdfs.size(), 3u) << run.output;
  for (size_t i = 0; i < pdfs.size(); ++i) {
    // The base name, then the batch's first and last record and the record's place in it.
    EXPECT_EQ(pdfs[i].filename(), "letter13" + std::to_string(i + 1) + ".pdf");
    EXPECT_EQ(PageCount(pdfs[i]), kPeople[i].pages) << pdfs[i];
    const std::string text = TextOf(pdfs[i]);
    const std::string objects = UncompressedObjects(pdfs[i]);
    EXPECT_NE(text.find("Dear " + kPeople[i].name + ","), std::string::npos) << text.substr(0, 200);
    EXPECT_NE(text.find(kPeople[i].word), std::string::npos);
    // Looks for the other records in two places: their words in the visible text, and their names
    // in the uncompressed objects, where content cut from the pages could still linger unseen.
    for (size_t other = 0; other < kPeople.size(); ++other) {
      if (other == i) continue;
      EXPECT_EQ(text.find(kPeople[other].word), std::string::npos)
          << pdfs[i] << " shows " << kPeople[other].name;
      EXPECT_EQ(objects.find(kPeople[other].name), std::string::npos)
          << pdfs[i] << " holds " << kPeople[other].name;
    }
    // The fonts' text maps hold only characters that this record's pages show.
    const std::set<std::string> mapped = ToUnicodeCharacters(objects);
    // Without this, a PDF in which no map was found would pass the loop below with nothing
    // compared.
    EXPECT_FALSE(mapped.empty());
    for (const std::string& character : mapped) {
      // pdftotext lays the text out itself, so a mapped space need not come out as a space.
      if (character == " ") continue;
      EXPECT_NE(text.find(character), std::string::npos) << pdfs[i] << " maps " << character;
    }
    EXPECT_EQ(RunShell("qpdf --check " + Quoted(pdfs[i].string())).status, 0);
    // The run of spaces is the padding with which pdfinfo lines up its values, so the text must
    // match it exactly.
    EXPECT_NE(RunShell("pdfinfo " + Quoted(pdfs[i].string())).output.find("Tagged:          no"),
              std::string::npos);
    EXPECT_NE(run.output.find("pdf: " + pdfs[i].string()), std::string::npos) << run.output;
  }
  EXPECT_EQ(UnexpectedErrors(run.output), "");
  EXPECT_EQ(Bytes(main), before);
  EXPECT_TRUE(fs::is_empty(temp)) << "a temporary file was left behind";
}

TEST_F(Merge, EveryRecordOfABigSourceIsConvertedInBatchesOfFifty) {
  merge_test::WriteMainDocument(main);
  std::vector<Person> people;
  // Five words keep a letter to one page. The address can stay empty because this run does not
  // mail.
  for (int i = 1; i <= 120; ++i) people.push_back({"Person " + std::to_string(i), "word", "", 5, 1});
  WritePeople(people);
  const RunResult run = RunMerge();
  ASSERT_EQ(run.status, 0) << run.output;
  std::set<std::string> names;
  // Sorted by text, "letter1011201.pdf" comes before "letter1501.pdf", so this test checks names
  // rather than positions.
  for (const fs::path& pdf : FilesIn(out, ".pdf")) names.insert(pdf.filename().string());
  ASSERT_EQ(names.size(), 120u);
  // Three conversions: records 1-50, 51-100 and 101-120, each cut into its records.
  EXPECT_TRUE(names.contains("letter1501.pdf") && names.contains("letter15050.pdf"));
  // The name joins the batch's first record, its last record and the place in the batch: 51, 100
  // and 1 give "letter511001", and 51, 100 and 50 give "letter5110050".
  EXPECT_TRUE(names.contains("letter511001.pdf") && names.contains("letter5110050.pdf"));
  EXPECT_TRUE(names.contains("letter1011201.pdf") && names.contains("letter10112020.pdf"));
  // Place 50 in the batch that starts at record 51 is record 100, so the name in the text proves
  // that the cut pages and the file names stay in step across batches.
  EXPECT_NE(TextOf(out / "letter5110050.pdf").find("Dear Person 100,"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(temp)) << "a temporary file was left behind";
}

TEST_F(Merge, ASingleRecordKeepsEveryPageOfItsBatch) {
  merge_test::WriteMainDocument(main);
  // The two-page record is used, because a one-page letter could not show a page lost when a batch
  // holds a single record. Its name is built from 1, 1 and 1.
  WritePeople({kPeople[0]});
  const RunResult run = RunMerge();
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<fs::path> pdfs = FilesIn(out, ".pdf");
  ASSERT_EQ(pdfs.size(), 1u) << run.output;
  EXPECT_EQ(pdfs[0].filename(), "letter111.pdf");
  EXPECT_EQ(PageCount(pdfs[0]), kPeople[0].pages);
}

TEST_F(Merge, WithMailEachRecipientsMessageHoldsTheirOwnPdf) {
  merge_test::WriteMainDocument(main);
  WritePeople();
  const RunResult run = RunMerge(" --mail Email");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<fs::path> messages = FilesIn(out / "vellumix-outbox", ".eml");
  ASSERT_EQ(messages.size(), 3u) << run.output;
  // Relies on the message files sorting in record order, as the PDFs do.
  for (size_t i = 0; i < messages.size(); ++i) {
    const std::string message = Bytes(messages[i]);
    EXPECT_NE(message.find("To: " + kPeople[i].email), std::string::npos) << message.substr(0, 400);
    // Compares the decoded attachment with the PDF on disk byte for byte. Holding the result in a
    // bool keeps both files' bytes out of the failure message.
    const bool ownPdf =
        DecodedAttachment(message) == Bytes(out / ("letter13" + std::to_string(i + 1) + ".pdf"));
    EXPECT_TRUE(ownPdf) << kPeople[i].email << " did not get their own PDF";
    EXPECT_NE(run.output.find("mail: " + messages[i].string()), std::string::npos) << run.output;
  }
  EXPECT_TRUE(fs::is_empty(temp)) << "a temporary file was left behind";
}

TEST_F(Merge, AnEmptyAddressStopsTheMergeBeforeAnythingIsWritten) {
  merge_test::WriteMainDocument(main);
  std::vector<Person> people = kPeople;
  // The gap is in the second record, so a merge that checked addresses one by one while converting
  // would already have written the first record's PDF.
  people[1].email = "";
  WritePeople(people);
  const RunResult run = RunMerge(" --mail Email");
  EXPECT_NE(run.status, 0) << run.output;
  EXPECT_TRUE(FilesIn(out, ".pdf").empty());
  EXPECT_TRUE(FilesIn(out / "vellumix-outbox", ".eml").empty());
}

TEST_F(Merge, AnAddressFieldTheSourceLacksStopsTheMergeBeforeAnythingIsWritten) {
  merge_test::WriteMainDocument(main);
  WritePeople();
  // The source has an Email column but none called Mail, so a name that merely comes close must
  // not be accepted.
  const RunResult run = RunMerge(" --mail Mail");
  EXPECT_NE(run.status, 0) << run.output;
  EXPECT_TRUE(FilesIn(out, ".pdf").empty());
}

TEST_F(Merge, ARecordRuleFieldStopsTheMergeBeforeAnythingIsWritten) {
  for (const std::string code :
       {" NEXT ", " NEXTIF Name = \"Bruno Bell\" ", " SKIPIF Name = \"Bruno Bell\" "}) {
    SCOPED_TRACE(code);
    merge_test::WriteMainDocument(main, code);
    WritePeople();
    const RunResult run = RunMerge();
    EXPECT_NE(run.status, 0) << run.output;
    // A non-zero status alone could come from another failure; the message ties it to the field
    // under test.
    EXPECT_NE(run.output.find("fields that choose records"), std::string::npos) << run.output;
    EXPECT_TRUE(FilesIn(out, ".pdf").empty());
  }
}

TEST_F(Merge, AMalformedDataSourceFailsWithItsLine) {
  merge_test::WriteMainDocument(main);
  std::ofstream(data, std::ios::binary) << "Name,Body\r\n\"Alice\",\"one\"\r\n\"Bruno,\"two\r\n";
  const RunResult run = RunMerge();
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("line 3"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(out) && !FilesIn(out, ".pdf").empty());
}

TEST_F(Merge, CtrlCStopsTheMergeWithNoPartialFileAndTheMainDocumentAsItWas) {
  merge_test::WriteMainDocument(main);
  WritePeople();
  const std::string before = Bytes(main);
  // Ctrl-C while the records are converted: the merge stops after the record at hand.
  for (const std::string percent : {"1", "50"}) {
    SCOPED_TRACE(percent);
    // Clears the earlier pass's results, so that the files checked below come from this
    // interrupted run.
    fs::remove_all(out);
    const RunResult run = RunMerge(" --mail Email", "VELLUMIX_INTERRUPT_AT=" + percent + " ");
    // 130 is the shell's convention for a program ended by Ctrl-C: 128 plus 2, the number of
    // SIGINT.
    EXPECT_EQ(run.status, 130) << run.output;
    EXPECT_NE(run.output.find("cancelled"), std::string::npos) << run.output;
    // What is left is whole: no PDF that qpdf cannot read, no message without all of its PDF.
    for (const fs::path& pdf : FilesIn(out, ".pdf"))
      EXPECT_EQ(RunShell("qpdf --check " + Quoted(pdf.string())).status, 0) << pdf;
    for (const fs::path& message : FilesIn(out / "vellumix-outbox", ".eml")) {
      const std::string attachment = DecodedAttachment(Bytes(message));
      // A PDF starts with "%PDF-" and has "%%EOF" at its end, so an attachment cut short would
      // lack the second mark.
      EXPECT_TRUE(attachment.starts_with("%PDF-") && attachment.find("%%EOF") != std::string::npos)
          << message;
    }
    EXPECT_EQ(Bytes(main), before);
    EXPECT_TRUE(fs::is_empty(temp)) << "a temporary file was left behind";
  }
  // The same merge runs through when nobody interrupts it.
  fs::remove_all(out);
  EXPECT_EQ(RunMerge(" --mail Email").status, 0);
  EXPECT_EQ(FilesIn(out, ".pdf").size(), kPeople.size());
}

/// A letter that greets by first and last name, with a lone space between the two fields.
void WriteGreeting(const fs::path& path) {
  namespace build = standins::document::build;
  std::ofstream(path, std::ios::binary)
      << build::DocxBuilder()
             .Paragraph("Dear ", build::Field(" MERGEFIELD First ", "\u00abFirst\u00bb"), " ",
                        build::Field(" MERGEFIELD Last ", "\u00abLast\u00bb"), ",")
             .Bytes();
}

TEST_F(Merge, TheSpaceBetweenTwoFieldsStays) {
  WriteGreeting(main);
  merge_test::WriteCsv(data, {{"First", "Last"}, {"Ann", "Smith"}});
  const RunResult run = RunMerge();
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<fs::path> pdfs = FilesIn(out, ".pdf");
  ASSERT_EQ(pdfs.size(), 1u) << run.output;
  // The whole greeting is searched for: if the run holding just a space were dropped, the text
  // would read "Dear AnnSmith," and not match.
  EXPECT_NE(TextOf(pdfs[0]).find("Dear Ann Smith,"), std::string::npos) << TextOf(pdfs[0]);
  EXPECT_EQ(UnexpectedErrors(run.output), "");
}

TEST_F(Merge, EachFieldTheDataLacksIsNamedBeforeTheMerge) {
  WriteGreeting(main);
  // Each text in `warnings` must appear somewhere in the output; an empty list means that no
  // warning at all may be printed.
  struct Case {
    std::string csv;
    std::vector<std::string> warnings;
  };
  // The first source lacks one field, and the full message is compared. The second uses
  // semicolons, so its header is a single field "First;Last": both names are missing and the hint
  // about commas is due. The third differs from the letter in upper and lower case alone, which
  // must still match.
  const Case cases[] = {
      {"First,Surname\r\nAnn,Smith\r\n",
       {"warning: " + main.string() +
        ": the data source has no field \"Last\", so every record merges it empty "
        "(its fields: \"First\", \"Surname\")"}},
      {"First;Last\r\nAnn;Smith\r\n",
       {"no field \"First\"", "no field \"Last\"", "its fields must be separated by commas"}},
      {"first,LAST\r\nAnn,Smith\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    fs::remove_all(out);
    std::ofstream(data, std::ios::binary) << c.csv;
    const RunResult run = RunMerge();
    // A lacking field is a warning and no failure: the run succeeds and the record still gets its
    // PDF.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(FilesIn(out, ".pdf").size(), 1u) << run.output;
    EXPECT_EQ(UnexpectedErrors(run.output), "");
    for (const std::string& warning : c.warnings)
      EXPECT_NE(run.output.find(warning), std::string::npos) << run.output;
    if (c.warnings.empty()) {
      EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
    }
  }
}

TEST_F(Merge, ARunIntoAFolderThatHoldsItsPdfsSaysWhichItOverwrote) {
  merge_test::WriteMainDocument(main);
  WritePeople();
  fs::create_directories(out);
  // Takes the name that the first of three records will get, so exactly one of the merge's files
  // exists beforehand.
  std::ofstream(out / "letter131.pdf") << "an older letter";
  std::ofstream(out / "other.pdf") << "not the merge's";
  const RunResult run = RunMerge();
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("pdf: " + (out / "letter131.pdf").string() + " (overwritten)\n"),
            std::string::npos)
      << run.output;
  // The line break right after the path matters: with " (overwritten)" in between, the text would
  // not be found, so this proves that a new file is not marked.
  EXPECT_NE(run.output.find("pdf: " + (out / "letter132.pdf").string() + "\n"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("other.pdf"), std::string::npos) << run.output;
  // By now all three PDFs exist from the first run, so the second must mark each of them.
  const RunResult again = RunMerge();
  for (const char* name : {"letter131.pdf", "letter132.pdf", "letter133.pdf"})
    EXPECT_NE(again.output.find("pdf: " + (out / name).string() + " (overwritten)"), std::string::npos)
        << again.output;
}

}  // namespace
