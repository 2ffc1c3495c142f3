/*
 * Tests the two text encodings used for addresses, and the probe that asks a helper library about
 * 3D support. The query escape is checked in both directions and as a round trip. The percent
 * encoder is checked as a string function and through a buffer of limited size. For the probe, a
 * fake environment supplies the answers and records what was asked, so the tests can tell a
 * remembered answer from a new library call.
 */
#include <gtest/gtest.h>

#include <optional>

#include "module/media/percent_encode.h"
#include "module/media/query_value_escape.h"
#include "module/media/three_d_support.h"

namespace {

// Only the characters that matter to a query change. Backslashes, colons and spaces stay as they
// are.
TEST(QueryValueEscape, EscapesTheCharactersThatSplitAQuery) {
  EXPECT_EQ(vlmx::EscapeQueryValue("C:\\a&b=c+d.mp4"), "C:\\a%26b%3Dc%2Bd.mp4");
  EXPECT_EQ(vlmx::EscapeQueryValue("C:\\clips\\plain.mp4"), "C:\\clips\\plain.mp4");
  // A '%' is escaped too, so that the reader, which decodes every escape, gets the name back.
  EXPECT_EQ(vlmx::EscapeQueryValue("100% demo.mp4"), "100%25 demo.mp4");
}

// Decoding never fails. An escape cut off by the end of the text is dropped with its digits, and
// characters that are not hex digits still yield a byte: "%zz" gives 0x33, the character 3.
TEST(QueryValueEscape, UnescapesEveryEscape) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c :
       {Case{"C:\\a%26b%3Dc%2Bd.mp4", "C:\\a&b=c+d.mp4"}, Case{"a%41", "aA"}, Case{"abc%", "abc"},
        Case{"ab%4", "ab"}, Case{"%2b%2B", "++"}, Case{"%zz", "3"}, Case{"%!1", "\x01"}}) {
    EXPECT_EQ(vlmx::UnescapeQueryValue(c.in), c.out) << c.in;
  }
}

// Covers text of two and three UTF-8 bytes, a surrogate pair and the empty string. The percent
// sign in the first path checks that a literal one survives decoding.
TEST(QueryValueEscape, TextRoundTripsThroughItsUtf8Form) {
  for (const std::u16string& path :
       {std::u16string(u"C:\\a&b 100%.mp4"), std::u16string(u"D:\\Vid\u00E9os\\\u65E5\u672C=1+2.mp4"),
        std::u16string(u"\U0001F3AC&.mp4"), std::u16string()}) {
    const std::u16string escaped = vlmx::EscapeQueryValueText(path);
    EXPECT_EQ(escaped.find_first_of(u"&+="), std::u16string::npos);
    EXPECT_EQ(vlmx::UnescapeQueryValueText(escaped), path);
  }
}

TEST(QueryValueEscape, MalformedTextComesBackUnchanged) {
  // A high surrogate followed by an ordinary letter has no UTF-8 form. The whole text is then
  // returned, so even its '&' stays unescaped.
  const std::u16string lone = {u'a', u'&', static_cast<char16_t>(0xD800), u'b'};
  EXPECT_EQ(vlmx::EscapeQueryValueText(lone), lone);
  EXPECT_EQ(vlmx::UnescapeQueryValueText(lone), lone);
  // An escape that decodes to a byte that is not UTF-8 on its own.
  EXPECT_EQ(vlmx::UnescapeQueryValueText(u"a%C3"), u"a%C3");
  // The text is read up to its first zero.
  EXPECT_EQ(vlmx::EscapeQueryValueText(std::u16string(u"a&\0b", 4)), u"a%26");
}

// On entry length is the room for characters; on return it is the length the full result needs.
// The buffer has one byte more for the terminator and is filled with 0x7F, so a missing terminator
// would show up as an extra character.
std::string Encode(std::string_view source, size_t capacity, bool& fitted, size_t& length) {
  std::string buffer(capacity + 1, '\x7F');
  length = capacity;
  fitted = vlmx::PercentEncode(reinterpret_cast<const uint8_t*>(source.data()), source.size(), buffer.data(),
                               length);
  return std::string(buffer.c_str());
}

// A '%' followed by two hex digits is taken as an existing escape and kept, with the case of its
// digits. Any other '%' becomes %25, including one too near the end, as in "%4".
TEST(PercentEncode, EscapesWhatMayNotStandInAUri) {
  EXPECT_EQ(vlmx::PercentEncode("a b%20c%zz"), "a%20b%20c%25zz");
  EXPECT_EQ(vlmx::PercentEncode("\xC3\xA9"), "%C3%A9");
  EXPECT_EQ(vlmx::PercentEncode("\"#<>[\\]^`{}~\x7F\x01"), "%22%23%3C%3E%5B%5C%5D%5E%60%7B%7D%7E%7F%01");
  EXPECT_EQ(vlmx::PercentEncode("!$&'()*+,-./:;=?_|@aZ09"), "!$&'()*+,-./:;=?_|@aZ09");
  EXPECT_EQ(vlmx::PercentEncode("%4"), "%254");
  EXPECT_EQ(vlmx::PercentEncode("%4f"), "%4f");
}

// Four spaces need 4 * 3 = 12 characters. With room for 4, the output stops in the middle of the
// second escape, while the length still reports 12. The last call fits exactly: 1 + 3 + 1 = 5.
TEST(PercentEncode, CountsWhatDoesNotFit) {
  bool fitted = true;
  size_t length = 0;
  EXPECT_EQ(Encode("    ", 4, fitted, length), "%20%");
  EXPECT_FALSE(fitted);
  EXPECT_EQ(length, 12u);
  EXPECT_EQ(Encode("", 0, fitted, length), "");
  EXPECT_TRUE(fitted);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(Encode("a b", 5, fitted, length), "a%20b");
  EXPECT_TRUE(fitted);
  EXPECT_EQ(length, 5u);
}

// Tests set the answers through the public fields and read back the number of library calls and
// the arguments of the last one.
class FakeEnvironment : public vlmx::ThreeDSupportEnvironment {
 public:
  std::u16string ConverterInstallPath() override {
    if (throws) throw std::runtime_error("no registry");
    return folder;
  }
  std::optional<int32_t> CallLibraryExport(std::u16string_view libraryPath,
                                           std::string_view exportName) override {
    ++loads;
    lastLibrary = libraryPath;
    lastExport = exportName;
    return result;
  }
  std::u16string folder = u"C:\\Host\\Converter";
  std::optional<int32_t> result;
  bool throws = false;
  int loads = 0;
  std::u16string lastLibrary;
  std::string lastExport;
};

// Any result other than zero becomes 1, and no result becomes 0. An empty folder or an exception
// ends the probe before the library is called, hence zero loads.
TEST(ThreeDSupportProbe, AsksTheLibraryOnlyOnce) {
  struct Case {
    std::u16string folder;
    std::optional<int32_t> result;
    bool throws;
    int32_t answer;
    int loads;
  };
  for (const Case& c : {Case{u"C:\\Host", 1, false, 1, 1}, Case{u"C:\\Host", 2, false, 1, 1},
                        Case{u"C:\\Host", 0, false, 0, 1}, Case{u"C:\\Host", std::nullopt, false, 0, 1},
                        Case{u"", 1, false, 0, 0}, Case{u"C:\\Host", 1, true, 0, 0}}) {
    FakeEnvironment environment;
    environment.folder = c.folder;
    environment.result = c.result;
    environment.throws = c.throws;
    vlmx::ThreeDSupportProbe probe;
    EXPECT_EQ(probe.IsInstalled(environment), c.answer);
    // From here the environment would answer yes. An unchanged answer and load count show that the
    // first outcome is remembered, even when it came from an exception.
    environment.result = 1;
    environment.throws = false;
    EXPECT_EQ(probe.IsInstalled(environment), c.answer);
    EXPECT_EQ(environment.loads, c.loads);
  }
}

// The folder has no trailing backslash, so the probe has to add one before the file name.
TEST(ThreeDSupportProbe, LoadsTheHelperFromTheConverterFolder) {
  FakeEnvironment environment;
  environment.result = 1;
  vlmx::ThreeDSupportProbe probe;
  probe.IsInstalled(environment);
  EXPECT_EQ(environment.lastLibrary, u"C:\\Host\\Converter\\Qkalv64.dll");
  EXPECT_EQ(environment.lastExport, "IsPendrix3DInstalled");
}

}  // namespace
