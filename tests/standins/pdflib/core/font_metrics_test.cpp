// Font metrics: widths by code from a composite font's W array.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "standins/pdflib/fonts/code_widths.h"
#include "standins/pdflib/fonts/font_metrics.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

NodeId NumberArray(ObjectStore& objects, std::initializer_list<int64_t> numbers) {
  const NodeId array = objects.NewArray();
  for (int64_t number : numbers) objects.Append(array, objects.NewInteger(number));
  return array;
}

TEST(FontMetricsTest, CompositeWidthsByCodeFallBackToTheDefaultWidth) {
  ObjectStore objects;
  const NodeId cidFont = objects.NewDictionary();
  objects.Put(cidFont, "DW", objects.NewInteger(700));
  // "c [w ...]" at the top of the code space, "first last w", and a range at the top of the
  // number space, which must not wrap round onto the low codes.
  const NodeId w = NumberArray(objects, {65534});
  objects.Append(w, NumberArray(objects, {100, 200, 300}));
  for (int64_t number : std::initializer_list<int64_t>{10, 20, 400, 4294967000, 4294967295, 5})
    objects.Append(w, objects.NewInteger(number));
  objects.Put(cidFont, "W", w);
  const NodeId font = objects.NewDictionary();
  objects.Put(font, "Subtype", objects.NewName("Type0"));
  const NodeId descendants = objects.NewArray();
  objects.Append(descendants, cidFont);
  objects.Put(font, "DescendantFonts", descendants);

  const FontMetrics metrics = ReadFontMetrics(objects, font);
  struct Case {
    uint32_t code;
    double advance;
  };
  for (const Case& c : {Case{65534, 0.1}, Case{65535, 0.2}, Case{10, 0.4}, Case{20, 0.4}, Case{21, 0.7},
                        Case{9, 0.7}, Case{0, 0.7}}) {
    EXPECT_DOUBLE_EQ(metrics.Advance(c.code), c.advance) << c.code;
  }
}

TEST(FontMetricsTest, AWidthThatIsNotANumberStillCountsAsSet) {
  // Unset codes share their slot's marking with such a width; only the flag tells them apart.
  CodeWidths widths;
  widths.Set(3, std::numeric_limits<double>::quiet_NaN());
  widths.Set(5, 250);
  EXPECT_FALSE(widths.Find(4).has_value());
  EXPECT_FALSE(widths.Find(6).has_value());
  EXPECT_DOUBLE_EQ(widths.Find(5).value_or(0), 250);
  ASSERT_TRUE(widths.Find(3).has_value());
  EXPECT_TRUE(std::isnan(*widths.Find(3)));
}

}  // namespace
}  // namespace standins::pdflib
