// A file link's target made absolute against the Word document's folder.
#include "module/media/file_link_action.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(FullLinkPath, ResolvesTheTargetAgainstTheDocumentsFolder) {
  // A target with its own drive ignores the folder, and one starting with a backslash takes only
  // the folder's drive. Going up stops at the share: three steps from "\\server\share\docs" still
  // end in "\\server\share". An empty folder, an empty target or a 300-character name gives no
  // path.
  const struct {
    std::u16string folder, target;
    std::optional<std::u16string> full;
  } cases[] = {
      {u"C:\\docs\\sub", u"..\\clip.avi", u"C:\\docs\\clip.avi"},
      {u"C:\\docs\\sub\\", u".\\notes/plan.txt", u"C:\\docs\\sub\\notes\\plan.txt"},
      {u"C:\\docs", u"D:\\media\\x\\..\\clip.avi", u"D:\\media\\clip.avi"},
      {u"C:\\docs", u"\\media\\clip.avi", u"C:\\media\\clip.avi"},
      {u"\\\\server\\share\\docs", u"..\\..\\..\\clip.avi", u"\\\\server\\share\\clip.avi"},
      {u"C:\\docs", u"", std::nullopt},
      {u"", u"clip.avi", std::nullopt},
      {u"C:\\docs", std::u16string(300, u'a'), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.target.begin(), c.target.end()));
    EXPECT_EQ(vlmx::FullLinkPath(c.folder, c.target), c.full);
  }
}

}  // namespace
