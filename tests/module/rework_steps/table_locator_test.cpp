// The locator parts that bind tables and lists to Word.
#include "module/tagging/rework_steps/table_locator.h"

#include <gtest/gtest.h>

namespace {

using vlmx::ListPartOfLocator;
using vlmx::ParseTableLocator;
using vlmx::TableLocator;

TEST(TableLocatorTest, ReadsCellAndTableWithOrWithoutListPart) {
  // The cell number comes first in the result and the table number second; the paragraph number is
  // not part of it.
  EXPECT_EQ(ParseTableLocator(u"P12C3T2"), (TableLocator{3, 2}));
  EXPECT_EQ(ParseTableLocator(u"P12L4C3T2"), (TableLocator{3, 2}));
  EXPECT_EQ(ParseTableLocator(u"P1C17T140"), (TableLocator{17, 140}));
}

TEST(TableLocatorTest, ALocatorWithoutTableNamesNone) {
  EXPECT_EQ(ParseTableLocator(u""), std::nullopt);
  EXPECT_EQ(ParseTableLocator(u"P12"), std::nullopt);
  // A list part alone does not make a table locator.
  EXPECT_EQ(ParseTableLocator(u"P12L4"), std::nullopt);
}

TEST(TableLocatorTest, ListPartRunsFromTheFirstL) {
  EXPECT_EQ(ListPartOfLocator(u"P7L3"), u"L3");
  // The part runs to the end of the text, so the cell and table numbers stay attached.
  EXPECT_EQ(ListPartOfLocator(u"P7L3C2T1"), u"L3C2T1");
  EXPECT_EQ(ListPartOfLocator(u"P7"), u"");
}

}  // namespace
