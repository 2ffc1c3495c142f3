/*
 * Checks the code page conversions, the case mapping and the character classes in win, with
 * expected values written out as exact bytes and UTF-16 units. The ANSI code page is state shared
 * by the whole process: a ScopedUserProfile puts registry text in force for its scope, and the
 * CP_ACP conversions follow it until it ends. Conversions naming a page by number do not depend on
 * that profile. The case and class tests set up no profile.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/win/case.h"
#include "platform/win/char_classes.h"
#include "platform/win/code_pages.h"
#include "platform/win/scoped_user_profile.h"

namespace {

TEST(CodePages, AnsiIs1252UnlessTheRegistryNamesAnother) {
  win::ScopedUserProfile profile;
  EXPECT_EQ(win::GetACP(), 1252u);
  // In 1252 the euro sign is the single byte 80, and the next line takes 9F back to U+0178.
  EXPECT_EQ(win::WideToMultiByte(win::CP_ACP, u"€é"), "\x80\xE9");
  EXPECT_EQ(win::MultiByteToWide(win::CP_ACP, "\x80\xE9\x9F"), u"€éŸ");
  bool usedDefault = false;
  // The emoji is two UTF-16 units but one character, so it gives one question mark: a, ?, ?, b.
  EXPECT_EQ(win::WideToMultiByte(win::CP_ACP, u"aЖ\U0001F600b", &usedDefault), "a??b");
  EXPECT_TRUE(usedDefault);
  EXPECT_EQ(win::WideToMultiByte(win::CP_UTF8, u"é"), "\xC3\xA9");
  EXPECT_EQ(win::MultiByteToWide(437, "\x82"), u"é");
  EXPECT_FALSE(win::IsValidCodePage(4242));
  // An unknown page gives empty text, not an exception.
  EXPECT_EQ(win::MultiByteToWide(4242, "abc"), u"");
}

TEST(CodePages, RegistryChangesTheAnsiCodePage) {
  win::ScopedUserProfile profile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage]\n"
      "\"ACP\"=\"1251\"\n");
  EXPECT_EQ(win::GetACP(), 1251u);
  EXPECT_EQ(win::WideToMultiByte(win::CP_ACP, u"Ж"), "\xC6");
}

TEST(CodePages, AnsiCodePageFollowsTheProfileInForce) {
  {
    win::ScopedUserProfile profile(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage]\n"
        "\"ACP\"=\"932\"\n");
    EXPECT_EQ(win::GetACP(), 932u);
    EXPECT_EQ(win::GetACP(), 932u) << "a second read answers from the cache";
  }
  // The inner scope has closed, so a value still cached from it would show here as 932.
  EXPECT_EQ(win::GetACP(), 1252u) << "the profile's end loads the registry again";
  EXPECT_EQ(win::WideToMultiByte(win::CP_ACP, u"é"), "\xE9");
}

TEST(CodePages, EncodesTextAsItsCharactersOneByOne) {
  struct Case {
    uint32_t codePage;
    std::u16string_view text;
    std::string_view bytes;
    bool usedDefault;
  };
  const Case cases[] = {
      {1252, u"", "", false},
      {1252, u"Ab€", "Ab\x80", false},
      {932, u"日本", "\x93\xFA\x96\x7B", false},
      {932, u"a€日", "a?\x93\xFA", true},
      {932, u"\xD800x", "?x", true},
      {1251, u"Жé", "\xC6?", true},
  };
  for (const Case& c : cases) {
    // The flag starts as the opposite of the expected value, so the check fails if a call leaves
    // it untouched, even for the empty text.
    bool usedDefault = !c.usedDefault;
    EXPECT_EQ(win::WideToMultiByte(c.codePage, c.text, &usedDefault), c.bytes) << c.codePage;
    EXPECT_EQ(usedDefault, c.usedDefault) << c.codePage;
  }
}

TEST(CodePages, ConversionsSideBySideAgree) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 200;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&wrong] {
      for (int round = 0; round < kRounds; ++round) {
        // Workers only count mismatches. Three pages are mixed in each round, so 8 threads by 200
        // rounds make 4800 conversions running against each other.
        if (win::WideToMultiByte(win::CP_ACP, u"€é") != "\x80\xE9") ++wrong;
        if (win::WideToMultiByte(932, u"日本") != "\x93\xFA\x96\x7B") ++wrong;
        if (win::MultiByteToWide(1251, "\xC6") != u"Ж") ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(Case, UnicodeCaseIndependentOfLocale) {
  // Whole-string mapping may change the length: ß grows to SS, and İ on the next line becomes i
  // plus a combining dot.
  EXPECT_EQ(win::ToUpper(u"straße ǆ i"), u"STRASSE Ǆ I");
  EXPECT_EQ(win::ToLower(u"ÀÉ İ"), u"àé i̇");
  EXPECT_EQ(win::towupper(u'ß'), u'ß') << "one unit cannot become two";
  EXPECT_EQ(win::towlower(u'Ω'), u'ω');
  EXPECT_EQ(win::ToUpperAscii(u"abcé"), u"ABCé");
  EXPECT_TRUE(win::EqualsIgnoreCase(u"Software\\ORVEL", u"software\\orvel"));
  EXPECT_LT(win::CompareStringOrdinal(u"abc", u"ABD", true), 0);
  // Without case folding the raw units decide: a is 0x61 and A is 0x41, so the lowercase text
  // sorts after.
  EXPECT_GT(win::CompareStringOrdinal(u"abc", u"ABC", false), 0);
  EXPECT_EQ(win::CompareStringOrdinal(u"Été", u"ÉTÉ", true), 0);
}

TEST(CharClasses, UnicodePropertiesOfOneUnit) {
  struct Case {
    char16_t c;
    bool space, digit, alpha, punct;
  };
  // The edge rows matter most: the zero width space U+200B is not a space, the Arabic digit U+0663
  // is a digit, $ counts as punctuation, and the control U+0083 belongs to no class.
  const Case cases[] = {
      {u' ', true, false, false, false},       {u'\t', true, false, false, false},
      {u'\u00A0', true, false, false, false},  {u'\u2003', true, false, false, false},
      {u'\u200B', false, false, false, false}, {u'7', false, true, false, false},
      {u'\u0663', false, true, false, false},  {u'é', false, false, true, false},
      {u'Ж', false, false, true, false},       {u'$', false, false, false, true},
      {u'«', false, false, false, true},       {u'\u0083', false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win::iswspace(c.c), c.space) << static_cast<int>(c.c);
    EXPECT_EQ(win::iswdigit(c.c), c.digit) << static_cast<int>(c.c);
    EXPECT_EQ(win::iswalpha(c.c), c.alpha) << static_cast<int>(c.c);
    EXPECT_EQ(win::iswpunct(c.c), c.punct) << static_cast<int>(c.c);
  }
}

}  // namespace
