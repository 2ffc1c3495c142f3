#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/win/numbers.h"
#include "platform/win/printf_format.h"

namespace {

/// Sets the user's locale to one with a decimal comma when the machine has it, for a test's length.
class ScopedDecimalCommaLocale {
 public:
  ScopedDecimalCommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
  }
  ~ScopedDecimalCommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST(Printf, FormatsAsTheWindowsRuntime) {
  ScopedDecimalCommaLocale locale;
  const int64_t big = 0x1'2345'6789;
  EXPECT_EQ(win::Swprintf(u"%sOrvelFnt%02d.lst", u"Z:\\cache\\", 0), u"Z:\\cache\\OrvelFnt00.lst");
  EXPECT_EQ(win::Swprintf(u"D:%04d%02d%02d%02d%02d%02d", 2025, 1, 2, 3, 4, 5), u"D:20250102030405");
  EXPECT_EQ(win::Swprintf(u"%c%02d'%02d'", u'+', 5, 30), u"+05'30'");
  EXPECT_EQ(win::Swprintf(u"%ld|%lx|%lld|%I64x", big, big, big, big),
            u"591751049|23456789|4886718345|123456789");
  EXPECT_EQ(win::Swprintf(u"%u|%d|%hd|%hhu", -1, 4294967295u, 70000, 257), u"4294967295|-1|4464|1");
  EXPECT_EQ(win::Swprintf(u"[%5d][%-5d][%05d][%+d][% d][%.3d]", 42, 42, -42, 42, 42, 7),
            u"[   42][42   ][-0042][+42][ 42][007]");
  EXPECT_EQ(win::Swprintf(u"%#x|%#o|%X", 255, 8, 0xabc), u"0xff|010|ABC");
  EXPECT_EQ(win::Swprintf(u"%.2f|%f|%e|%g|%g|%8.3f", 3.14159, 0.5, 12345.678, 0.0001, 1e20, -2.5),
            u"3.14|0.500000|1.234568e+04|0.0001|1e+20|  -2.500");
  EXPECT_EQ(win::Swprintf(u"%s|%hs|%.2s|%5s|%-3s|", "narrow", "hs", u"wide", u"ab", u"c"),
            u"narrow|hs|wi|   ab|c  |");
  EXPECT_EQ(win::Swprintf(u"%*d|%-*d|%.*f", 4, 1, 3, 2, 1, 0.25), u"   1|2  |0.2");
  EXPECT_EQ(win::Swprintf(u"100%% %q %d"), u"100% %q 0")
      << "unknown conversions stay, missing arguments are 0";
  EXPECT_EQ(win::Sprintf("%s=%ld", u"é", 7L), "\xC3\xA9=7");
  EXPECT_EQ(win::Sprintf("%p", reinterpret_cast<const void*>(uintptr_t{0x12ab})), "00000000000012AB");
}

TEST(Numbers, ReadAsTheWindowsRuntime) {
  ScopedDecimalCommaLocale locale;
  struct Case {
    std::u16string_view text;
    int base;
    int32_t value;
    size_t consumed;
  };
  const Case cases[] = {
      {u"16.0", 10, 16, 2},
      {u"  -42x", 10, -42, 5},
      {u"0x1F", 0, 31, 4},
      {u"017", 0, 15, 3},
      {u"ff", 16, 255, 2},
      {u"99999999999", 10, 2147483647, 11},
      {u"-99999999999", 10, -2147483647 - 1, 12},
      {u"abc", 10, 0, 0},
      {u"", 10, 0, 0},
      {u"\u00A0 7", 10, 7, 3},
  };
  for (const Case& c : cases) {
    size_t consumed = 99;
    EXPECT_EQ(win::wcstol(c.text, &consumed, c.base), c.value) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(consumed, c.consumed) << std::string(c.text.begin(), c.text.end());
  }
  EXPECT_EQ(win::wcstoul(u"-1", nullptr, 10), 4294967295u);
  EXPECT_EQ(win::_wtoi(u"12abc"), 12);
  size_t consumed = 0;
  EXPECT_DOUBLE_EQ(win::wcstod(u" 1.5e3,7", &consumed), 1500.0);
  EXPECT_EQ(consumed, 6u);
  EXPECT_DOUBLE_EQ(win::_wtof(u"2,5"), 2.0) << "the decimal separator is '.' in any locale";
  EXPECT_TRUE(std::isinf(win::_wtof(u"1e999")));
}

}  // namespace
