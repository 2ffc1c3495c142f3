#include "module/structmodel/pdf_text.h"

#include <gtest/gtest.h>

#include "platform/pdf/call_hook.h"
#include "platform/pdf/pend_support.h"
#include "tests/module/structmodel/fake_host.h"

namespace {

using namespace vlmx;

std::string Utf8Bytes(const char16_t* text) {
  std::string bytes(static_cast<std::size_t>(BstrToUtf8(text, nullptr)), '\x55');
  BstrToUtf8(text, bytes.data());
  return bytes;
}

TEST(BstrToUtf8, MeasuresAndWritesWithTheTerminator) {
  struct Case {
    const char16_t* text;
    std::string bytes;
  };
  const char16_t lone[] = {0xD83D, u'a', 0};
  for (const Case& c :
       {Case{nullptr, std::string(1, '\0')}, Case{u"", std::string(1, '\0')},
        Case{u"\u00E9", std::string("\xC3\xA9\0", 3)}, Case{u"\u0800", std::string("\xE0\xA0\x80\0", 4)},
        Case{u"\U0001F600", std::string("\xF0\x9F\x98\x80\0", 5)},
        Case{lone, std::string("\xEF\xBF\xBD"
                               "a\0",
                               5)}}) {
    EXPECT_EQ(BstrToUtf8(c.text, nullptr), static_cast<int32_t>(c.bytes.size()));
    EXPECT_EQ(Utf8Bytes(c.text), c.bytes);
  }
}

class PdfTextTest : public ::testing::Test {
 protected:
  std::string StringBytes(pdf::Object string) { return host.At(string.Value()).bytes; }
  fake::FakeHost host;
};

TEST_F(PdfTextTest, TextStringIsBigEndianWithMarkAndNoTerminator) {
  EXPECT_EQ(StringBytes(MakeCosTextString(pdf::ObjDocument(1), false, u"AB")),
            std::string("\xFE\xFF\0A\0B", 6));
  EXPECT_EQ(StringBytes(MakeCosTextString(pdf::ObjDocument(1), false, u"")), "\xFE\xFF");
}

TEST_F(PdfTextTest, Utf8StringHasNoTerminatingZero) {
  EXPECT_EQ(StringBytes(MakeCosUtf8String(pdf::ObjDocument(1), false, u"AB")), "AB");
  EXPECT_EQ(StringBytes(MakeCosUtf8String(pdf::ObjDocument(1), false, u"d\U0001F600")), "d\xF0\x9F\x98\x80");
}

TEST_F(PdfTextTest, AtomOfNameIsItsUtf8Form) {
  EXPECT_EQ(host.AtomName(AtomFromBstrOrUnknown(u"Caf\u00E9")), "Caf\xC3\xA9");
  EXPECT_EQ(AtomFromBstrOrUnknown(u""), host.Atom(""));
}

TEST_F(PdfTextTest, HostPathOfWidePath) {
  pdf::CallCounter calls;
  pdf::ScopedCallHook hook(calls);
  EXPECT_TRUE(MakeHostFilePath(nullptr).IsNone());
  EXPECT_EQ(calls.Total(), 0);
  const pdf::HostPath path = MakeHostFilePath(u"Z:\\tmp\\a.pdf");
  ASSERT_FALSE(path.IsNone());
  EXPECT_EQ(host.At(path.Value()).text, u"Z:\\tmp\\a.pdf");
}

TEST_F(PdfTextTest, HostErrorMakesNoPath) {
  host.tables.Unbind(pdf::PendSupport::PathFromString);
  EXPECT_TRUE(MakeHostFilePath(u"Z:\\tmp\\a.pdf").IsNone());
}

TEST_F(PdfTextTest, NameAsUnicodeReleasesWhatTheHostGave) {
  EXPECT_EQ(CopyCosNameAsUnicode(host.NewName("Heading1"), 1), u"Heading1");
  EXPECT_EQ(CopyCosNameAsUnicode(host.NewNumber(), 1), std::nullopt);
  EXPECT_EQ(host.liveBlocks, 0);
}

}  // namespace
