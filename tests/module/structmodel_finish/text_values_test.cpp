// The texts the finishing writers derive: PDF dates and language tags.
#include <gtest/gtest.h>

#include "module/structmodel/language_tags.h"
#include "module/structmodel/pdf_date.h"
#include "platform/pdf/records.h"

namespace {

using namespace vlmx;

// Checks the finished texts against fixed tables, without a PDF library. The date is held at
// 14:07:09 on 5 March 2024, so the cases differ in their zone offset alone.
pdf::HostDate DateInZone(int16_t offsetMinutes) {
  pdf::HostDate date;
  date.year = 2024;
  date.month = 3;
  date.day = 5;
  date.hour = 14;
  date.minute = 7;
  date.second = 9;
  date.utcOffsetMinutes = offsetMinutes;
  return date;
}

// The offset in minutes is split into hours and minutes after its sign: 330 is 5 × 60 + 30 and
// gives +05'30', and -1410 gives -23'30'. An offset of a whole day, -1440, gets no suffix.
TEST(PdfDate, ZoneSuffixes) {
  const struct {
    int16_t offset;
    const char* expected;
  } cases[] = {
      {0, "D:20240305140709Z"},           {330, "D:20240305140709+05'30'"}, {-300, "D:20240305140709-05'00'"},
      {-1410, "D:20240305140709-23'30'"}, {-1440, "D:20240305140709"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPdfDate(DateInZone(c.offset)), c.expected) << c.offset;
}

TEST(PdfDate, ShortBufferIsCutAndTerminated) {
  // Eleven bytes hold the ten characters up to the day and the terminator.
  char buffer[11];
  FormatPdfDate(DateInZone(0), buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "D:20240305");
  char full[kMaxPdfDateLength + 1];
  FormatPdfDate(DateInZone(-330), full, sizeof full);
  EXPECT_STREQ(full, "D:20240305140709-05'30'");
}

// Two ids may share a tag, as 3082 and 1034 do, while 4106 and 20490 keep their region.
TEST(LanguageTags, ExactIdsOnly) {
  const struct {
    int32_t id;
    const char16_t* tag;
  } cases[] = {{1033, u"EN-US"},   {2055, u"DE-CH"},   {3082, u"ES"},      {1034, u"ES"},
               {2074, u"SR-LATN"}, {1028, u"ZH-HANT"}, {2052, u"ZH-HANS"}, {4106, u"ES-GT"},
               {20490, u"ES-PR"},  {1085, u""},        {22538, u""},       {0, u""},
               {9999999, u""}};
  for (const auto& c : cases) EXPECT_EQ(LanguageTagFromId(c.id), c.tag) << c.id;
}

}  // namespace
