#include "module/tagging/rework_steps/text_box_shape_number.h"

#include <cctype>
#include <charconv>

namespace vlmx {

namespace {

/// The marker after which a text-box identifier carries its shape number.
constexpr std::string_view kShapeNumberMarker = "TB";
/// The shape number that stands for none.
constexpr int32_t kNoShape = -1;

}  // namespace

std::optional<int32_t> TextBoxShapeNumber(std::string_view identifier) {
  const size_t marker = identifier.find(kShapeNumberMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  std::string_view text = identifier.substr(marker + kShapeNumberMarker.size());
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || number == kNoShape) return std::nullopt;
  return number;
}

}  // namespace vlmx
