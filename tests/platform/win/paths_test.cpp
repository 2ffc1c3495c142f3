#include "platform/win/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, WindowsPathsOnTheRootDriveBecomeLinuxPaths) {
  const std::pair<std::u16string_view, std::optional<std::string>> cases[] = {
      {u"Z:\\tmp\\a.txt", "/tmp/a.txt"},
      {u"z:/tmp//b\\", "/tmp/b"},
      {u"Z:\\", "/"},
      {u"Z:", "/"},
      {u"\\\\?\\Z:\\long\\path", "/long/path"},
      {u"\\etc\\hosts", "/etc/hosts"},
      {u"docs\\x.docx", "docs/x.docx"},
      {u"Z:\\a\\.\\b\\..\\..\\..\\c", "/c"},
      {u"..\\up", "../up"},
      {u"C:\\Windows", std::nullopt},
      {u"\\\\server\\share\\f", std::nullopt},
      {u"", std::nullopt},
  };
  for (const auto& [windows, native] : cases) {
    EXPECT_EQ(win::ToNativePath(windows), native) << std::string(windows.begin(), windows.end());
  }
}

TEST(Paths, EveryLinuxNameSurvivesTheRoundTrip) {
  const std::string names[] = {
      "/tmp/plain.txt",
      "/tmp/back\\slash",
      "/tmp/co:lon/a*b?c\"d<e>f|g",
      "/tmp/\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
      "/tmp/bad\xFF\xFEutf8\xC3",
      "/tmp/surrogate\xED\xB1\x9C",
      "/tmp/ctl\x01\x1F",
      "/tmp/private\xEF\xA0\x81use",
      "relative/name",
  };
  for (const std::string& name : names) {
    const std::u16string windows = win::FromNativePath(name);
    EXPECT_EQ(win::ToNativePath(windows), name) << name;
    if (name[0] == '/') {
      EXPECT_TRUE(windows.starts_with(u"Z:\\")) << name;
    }
    EXPECT_EQ(windows.find_first_of(u":*?\"<>|", 2), std::u16string::npos) << name;
  }
}

TEST(Paths, NonAsciiNamesStayReadableCharacters) {
  EXPECT_EQ(win::FromNativePath("/home/\xC3\xA9lise/R\xC3\xA9sum\xC3\xA9.docx"),
            u"Z:\\home\\élise\\Résumé.docx");
  EXPECT_EQ(win::FromNativePath("/"), u"Z:\\");
}

TEST(Paths, JoinDoesNotDoubleSeparators) {
  EXPECT_EQ(win::JoinPath(u"Z:\\tmp\\", u"\\a"), u"Z:\\tmp\\a");
  EXPECT_EQ(win::JoinPath(u"Z:\\tmp", u"a"), u"Z:\\tmp\\a");
  EXPECT_EQ(win::JoinPath(u"", u"a"), u"a");
}

}  // namespace
