/*
 * Checks UTF-16 and UTF-8 conversion at surrogates: a pair survives both directions, while a lone
 * one becomes U+FFFD, the bytes EF BF BD.
 */
#include "platform/win/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, SurrogatePairBecomesOneFourByteSequence) {
  const std::u16string clef = u"\U0001D11E";
  EXPECT_EQ(win::Utf16ToUtf8(clef), "\xF0\x9D\x84\x9E");
  EXPECT_EQ(win::Utf8ToUtf16("\xF0\x9D\x84\x9E"), clef);
}

TEST(Text, UnpairedSurrogateBecomesReplacementCharacter) {
  const std::u16string lone = {u'a', static_cast<char16_t>(0xD800), u'b'};
  // The literal is split because b is a hex digit and would extend the escape before it.
  EXPECT_EQ(win::Utf16ToUtf8(lone),
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
