#include "module/structmodel/text_run_unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pdf/call_hook.h"
#include "platform/pdf/doc_model.h"
#include "tests/module/structmodel/fake_host.h"

namespace {

using namespace vlmx;

TEST(TextRunUnicode, TranslatesWithOrWithoutByteOrderMark) {
  fake::FakeHost host;
  const pdf::ContentObject text = host.NewText({u"AB", u""});
  for (const bool mark : {true, false}) {
    host.translationHasMark = mark;
    EXPECT_EQ(GetTextRunUnicode(text, pdf::kByRun, 0), u"AB");
    EXPECT_EQ(GetTextRunUnicode(text, pdf::kByRun, 1), u"");
  }
}

// A translation within the room of two units a byte takes one call; a longer one is asked again.
struct TranslationCase {
  std::vector<std::u16string> text;
  int32_t unitsPerByte;
  std::u16string expected;
  int calls;
};

TEST(TextRunUnicode, TranslationIsAskedAgainOnlyWhenLongerThanTheUsualRoom) {
  const TranslationCase cases[] = {
      {{u"ligature"}, 2, u"lliiggaattuurree", 1},
      {{u"AB"}, 20, std::u16string(20, u'A') + std::u16string(20, u'B'), 2},
  };
  for (const TranslationCase& each : cases) {
    fake::FakeHost host;
    const pdf::ContentObject text = host.NewText(each.text);
    host.unitsPerByte = each.unitsPerByte;
    pdf::CallCounter calls;
    pdf::ScopedCallHook hook(calls);
    EXPECT_EQ(GetTextRunUnicode(text, pdf::kByRun, 0), each.expected) << each.unitsPerByte;
    EXPECT_EQ(calls.Count(pdf::DocModel::DecodeText), each.calls) << each.unitsPerByte;
  }
}

TEST(TextRunUnicode, HostErrorGivesNothing) {
  fake::FakeHost host;
  const pdf::ContentObject text = host.NewText({u"AB"});
  pdf::CallCounter calls;
  pdf::ScopedCallHook hook(calls);
  calls.FailNthCallOf(pdf::DocModel::DecodeText, 1);
  EXPECT_EQ(GetTextRunUnicode(text, pdf::kByRun, 0), std::nullopt);
}

}  // namespace
