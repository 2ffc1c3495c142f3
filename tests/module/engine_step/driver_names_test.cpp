// The small tables of the driver: conformance names and the add-in's language codes.
#include <gtest/gtest.h>

#include "module/workflow/app_language.h"
#include "module/workflow/conformance_names.h"

namespace {

using namespace vlmx;

// Checks two lookup tables row by row; conformance codes 0, 9 and -1 give an empty name, and a
// failure prints the code.
TEST(ConformanceNames, CodesAndTheirNames) {
  const struct {
    int32_t code;
    const char16_t* name;
  } cases[] = {{1, u"PDF/A-1"}, {2, u"PDF/A-1"}, {4, u"PDF/A-2"}, {5, u"PDF/A-3"}, {7, u"PDF/X-1"},
               {8, u"PDF/X-3"}, {0, u""},        {9, u""},        {-1, u""}};
  for (const auto& c : cases) EXPECT_EQ(ConformanceNameFromCode(c.code), c.name) << c.code;
}

// Regional variants mostly share a code, as 1036, 2060 and 4108 all give 2, but 2052 and 1028 must
// stay apart as 5 and 4.
TEST(AddinLanguage, WordIdsAndTheirCodes) {
  const struct {
    int32_t id;
    int32_t code;
  } cases[] = {{1033, 0}, {2057, 0}, {3082, 0}, {1036, 2}, {2060, 2}, {4108, 2},
               {1044, 9}, {2068, 9}, {1031, 1}, {2055, 1}, {2052, 5}, {1028, 4}};
  for (const auto& c : cases) EXPECT_EQ(AddinLanguageCode(c.id), c.code) << c.id;
}

}  // namespace
