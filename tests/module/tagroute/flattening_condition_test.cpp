// When the engine step flattens transparency: only for outputs whose conformance or
// compatibility level does not allow it.
#include <gtest/gtest.h>

#include "module/include/conversion_settings.h"
#include "module/workflow/engine_flattening.h"

namespace {

struct Case {
  int32_t pdfAConformance;
  int32_t conformance;
  int32_t compatibility;
  bool flattens;
};

TEST(EngineFlattening, FlattensOnlyWhereTransparencyIsNotAllowed) {
  const Case cases[] = {
      {1, 1, 7, true},   // PDF/A-1b
      {1, 2, 7, true},   // PDF/A-1a
      {0, 1, 7, false},  // the code without the PDF/A flag
      {1, 3, 7, false},  // PDF/A-2 allows transparency
      {0, 8, 7, true},   // PDF/X-3
      {0, 7, 7, false},  // other PDF/X
      {0, 0, 4, true},   // PDF 1.4 and older
      {0, 0, 5, false},
  };
  for (const Case& c : cases) {
    vlmx::ConversionSettings settings;
    settings.pdfAConformance = c.pdfAConformance;
    settings.conformance = c.conformance;
    settings.compatibility = c.compatibility;
    EXPECT_EQ(vlmx::NeedsTransparencyFlattening(settings), c.flattens)
        << c.pdfAConformance << "/" << c.conformance << "/" << c.compatibility;
  }
}

}  // namespace
