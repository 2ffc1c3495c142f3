#include "module/structmodel/style_type_names.h"

#include <gtest/gtest.h>

namespace {

using namespace vlmx;

UiLanguageSource Language(int32_t index, int* asked = nullptr) {
  return [=] {
    if (asked != nullptr) ++*asked;
    return index;
  };
}

TEST(StyleTypeNames, AsciiIsCopiedWithoutAskingTheAddin) {
  int asked = 0;
  EXPECT_EQ(EncodePdfTextString("Heading 1", Language(3, &asked)), "Heading 1");
  EXPECT_EQ(EncodePdfTextString("", Language(3, &asked)), "");
  EXPECT_EQ(asked, 0);
}

TEST(StyleTypeNames, BytesAreDecodedInTheCodePageOfTheUiLanguage) {
  // "カナ" in code page 932: each character two bytes, one three-byte UTF-8 sequence.
  EXPECT_EQ(EncodePdfTextString("\x83\x4A\x83\x69", Language(3)), "\xE3\x82\xAB\xE3\x83\x8A");
  EXPECT_EQ(EncodePdfTextString("Caf\xE9", Language(1)), "Caf\xC3\xA9");
  EXPECT_EQ(EncodePdfTextString("Caf\xE9", Language(15)), "Caf\xC3\xA9");
}

TEST(StyleTypeNames, NameOutsideTheAnsiCodePageIsEncodedStraightToUtf8) {
  EXPECT_EQ(EncodeStyleTypeName(u"Zitat \u00E9", Language(0)), "Zitat \xC3\xA9");
  EXPECT_EQ(EncodeStyleTypeName(u"\u898B\u51FA\u3057", Language(0)), "\xE8\xA6\x8B\xE5\x87\xBA\xE3\x81\x97");
  EXPECT_EQ(EncodeStyleTypeName(u"Emoji \U0001F600", Language(0)), "Emoji \xF0\x9F\x98\x80");
}

}  // namespace
