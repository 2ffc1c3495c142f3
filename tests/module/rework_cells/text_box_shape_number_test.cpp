// The shape number of a text box's identifier: a text after "TB" that is no 32-bit number is none.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "module/tagging/rework_steps/text_box_shape_number.h"

namespace {

TEST(TextBoxShapeNumber, ReadsTheNumberAfterTheFirstTB) {
  const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
      {"Shape2inTB3", 3},     {"inTB 12", 12},          {"inTB+4x", 4},
      {"inTB", std::nullopt}, {"", std::nullopt},       {"P3", std::nullopt},
      {"TBD", std::nullopt},  {"inTB-1", std::nullopt}, {"inTB99999999999", std::nullopt},
      {"TB7inTB8", 7}};
  for (const auto& [identifier, number] : cases)
    EXPECT_EQ(vlmx::TextBoxShapeNumber(identifier), number) << identifier;
}

}  // namespace
