// Reading a locator's fields gives what the scan of its "P%ldL%ld..." format gives, field by
// field, for well-formed and damaged locators alike.
#include "module/tagging/rework_steps/locator_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

using vlmx::ReadLocatorFields;

// The start value -7 marks a field that was not written. No case contains that number, so a reader
// that writes past the fields it counted is noticed.
struct Scan {
  int read = 0;
  long numbers[4] = {-7, -7, -7, -7};
};

Scan ScanLike(const std::string& text, bool listed) {
  Scan scan;
  long* n = scan.numbers;
  // Without the list part there are only three conversions, so the fourth number stays -7.
  // "P12L4C3T2" gives four fields when listed, but one when not, as the scan then meets L where it
  // wants C.
  scan.read = listed ? std::sscanf(text.c_str(), "P%ldL%ldC%ldT%ld", &n[0], &n[1], &n[2], &n[3])
                     : std::sscanf(text.c_str(), "P%ldC%ldT%ld", &n[0], &n[1], &n[2]);
  // sscanf returns the negative EOF for "" and "P", but 0 for "X12", where the first letter
  // already differs.
  if (scan.read < 0) scan.read = 0;  // text that ends before the first number
  return scan;
}

Scan Read(const std::string& text, bool listed) {
  Scan read;
  read.read = ReadLocatorFields(text.c_str(), listed ? "PLCT" : "PCT", read.numbers);
  return read;
}

TEST(LocatorFieldsTest, ReadsWhatTheFormatScanReads) {
  // Signs and blanks before a number are accepted, so "P-5C+3T 9" gives -5, 3 and 9 without the
  // list part. "P0x1fC2T3" stops after one field: %ld is decimal, reads 0 and leaves the x.
  const char* const cases[] = {"P12L4C3T2",
                               "P12C3T2",
                               "P1C17T140",
                               "P12",
                               "",
                               "P",
                               "X12",
                               "P12L",
                               "P12Lx",
                               "P-5C+3T 9",
                               "P 12C3",
                               "P12C3T2junk",
                               "P99999999999999999999999C1T1",
                               "P12C-T1",
                               "P0x1fC2T3",
                               "Px",
                               "P12C3T"};
  for (const char* text : cases) {
    for (const bool listed : {false, true}) {
      const Scan expected = ScanLike(text, listed);
      const Scan actual = Read(text, listed);
      ASSERT_EQ(actual.read, expected.read) << '"' << text << "\" listed " << listed;
      // All four numbers are compared, not just those counted, so unread fields must still hold
      // -7.
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(actual.numbers[i], expected.numbers[i]) << '"' << text << "\" field " << i;
    }
  }
}

TEST(LocatorFieldsTest, ANumberTooLargeIsClamped) {
  long number = 0;
  // This pins the clamped value itself, where the test above only asks for agreement with sscanf.
  EXPECT_EQ(ReadLocatorFields("P99999999999999999999999", "P", {&number, 1}), 1);
  EXPECT_EQ(number, LONG_MAX);
}

}  // namespace
