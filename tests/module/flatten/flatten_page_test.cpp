// Flattening transparent page content: what the page shows stays, its transparency goes.
#include <gtest/gtest.h>

#include "module/workflow/flatten_page_transparency.h"
#include "tests/module/flatten/flatten_fixture.h"

namespace flatten_test {
namespace {

using vlmx::FlattenSettings;

constexpr char kHalfOpaque[] = "/ExtGState << /Half << /ca 0.5 /CA 0.5 >> >>";

constexpr char kRgbInks[] = "0 0 0 rg|1 0 0 rg";
constexpr char kCmykInks[] = "0 0 0 1 k|0 1 1 0 k";

/// Black text under a half-transparent red square; `inks` are the text's and the square's fill
/// operators, split by a bar.
SamplePage TextUnderHalfRedSquare(const std::string& pageEntries = "", const std::string& inks = kRgbInks) {
  const std::string text = inks.substr(0, inks.find('|'));
  const std::string square = inks.substr(inks.find('|') + 1);
  return {"BT " + text + " /F1 36 Tf 40 90 Td (Flatten) Tj ET\n" + "q /Half gs " + square +
              " 60 60 120 80 re f Q",
          kHalfOpaque, pageEntries, ""};
}

struct SpaceCase {
  const char* name;
  const char* group;
  const char* inks;
  const char* model;
};

TEST_F(FlattenTest, TransparentFillBecomesAnImageThatLooksTheSame) {
  const SpaceCase cases[] = {
      {"rgb", "", kRgbInks, "rgb"},
      {"grey", "/Group << /S /Transparency /CS /DeviceGray >>", kRgbInks, "grey"},
      {"cmyk", "/Group << /S /Transparency /CS /DeviceCMYK >>", kCmykInks, "cmyk"},
  };
  for (const SpaceCase& c : cases) {
    const auto source = WritePdf(c.name, TextUnderHalfRedSquare(c.group, c.inks));
    ASSERT_TRUE(UsesTransparency(source)) << c.name;
    int32_t result = 0;
    const auto flat = Flatten(source, nullptr, &result);
    EXPECT_EQ(result, vlmx::kFlattenChanged) << c.name;
    EXPECT_FALSE(UsesTransparency(flat)) << c.name;
    EXPECT_LT(MeanDifference(Render(source, c.model), Render(flat, c.model)), 2.0) << c.name;
    EXPECT_EQ(RunCommand("qpdf --check '" + flat.string() + "' >/dev/null; echo $?"), "0\n") << c.name;
    const std::string readable = Readable(flat);
    EXPECT_EQ(Count(readable, "/Subtype /Image"), 1) << c.name;
    EXPECT_EQ(Count(readable, "/Type /Page\n") + Count(readable, "/Type /Page "), 1)
        << c.name << ": scratch page left";
  }
}

}  // namespace
}  // namespace flatten_test
