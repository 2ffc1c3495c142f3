#include "module/structmodel/style_type_names.h"

#include <gtest/gtest.h>

namespace {

using namespace vlmx;

TEST(StyleTypeNames, NamesGoStraightToUtf8) {
  struct Case {
    std::u16string_view name;
    const char* utf8;
  };
  const Case cases[] = {
      {u"Heading 1", "Heading 1"},
      {u"", ""},
      {u"Zitat \u00E9", "Zitat \xC3\xA9"},
      {u"\u898B\u51FA\u3057", "\xE8\xA6\x8B\xE5\x87\xBA\xE3\x81\x97"},
      {u"Emoji \U0001F600", "Emoji \xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeStyleTypeName(c.name), c.utf8);
}

}  // namespace
