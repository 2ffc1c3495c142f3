#include "module/structmodel/text_run_unicode.h"

#include <gtest/gtest.h>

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

TEST(TextRunUnicode, TranslationLongerThanTheUsualRoomIsAskedAgain) {
  fake::FakeHost host;
  const pdf::ContentObject text = host.NewText({u"AB"});
  host.unitsPerByte = 20;
  pdf::CallCounter calls;
  pdf::ScopedCallHook hook(calls);
  EXPECT_EQ(GetTextRunUnicode(text, pdf::kByRun, 0), std::u16string(20, u'A') + std::u16string(20, u'B'));
  EXPECT_EQ(calls.Count(pdf::DocModel::DecodeText), 2);
}

TEST(TextRunUnicode, UsualRunIsTranslatedInOneCall) {
  fake::FakeHost host;
  const pdf::ContentObject text = host.NewText({u"ligature"});
  host.unitsPerByte = 2;
  pdf::CallCounter calls;
  pdf::ScopedCallHook hook(calls);
  EXPECT_EQ(GetTextRunUnicode(text, pdf::kByRun, 0), u"lliiggaattuurree");
  EXPECT_EQ(calls.Count(pdf::DocModel::DecodeText), 1);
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
