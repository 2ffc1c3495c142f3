// The engine step's flattening as the conversion sees it: a page that cannot be flattened keeps
// its transparency, so the step reports the failure rather than a file that breaks its claim.
#include <gtest/gtest.h>

#include "module/workflow/engine_flattening.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/core_util.h"
#include "tests/module/flatten/flatten_fixture.h"

namespace flatten_test {
namespace {

/// Black text under a red square of half opacity.
SamplePage HalfRedSquareOverText() {
  return {"BT 0 0 0 rg /F1 36 Tf 40 90 Td (Flatten) Tj ET\nq /Half gs 1 0 0 rg 60 60 120 80 re f Q",
          "/ExtGState << /Half << /ca 0.5 >> >>", "", ""};
}

TEST_F(FlattenTest, EngineOutputFlatteningReportsWhetherNoTransparencyIsLeft) {
  struct Case {
    const char* name;
    bool failRender;
    bool flattened;
  };
  const Case cases[] = {{"rendered", false, true}, {"render-fails", true, false}};
  for (const Case& c : cases) {
    const auto source = WritePdf(c.name, HalfRedSquareOverText());
    const pdf::Document document = Open(source);
    pdf::CallCounter counter;
    bool flattened = false;
    {
      const pdf::ScopedCallHook hook(counter);
      if (c.failRender) counter.FailNthCallOf(pdf::CoreUtil::RenderPage, 1);
      flattened = vlmx::FlattenEngineOutput(document);
    }
    const auto target = folder_ / (std::string(c.name) + "-out.pdf");
    SaveAndClose(document, target);
    EXPECT_EQ(flattened, c.flattened) << c.name;
    EXPECT_EQ(UsesTransparency(target), !c.flattened) << c.name;
  }
}

}  // namespace
}  // namespace flatten_test
