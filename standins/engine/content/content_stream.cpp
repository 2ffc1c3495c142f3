#include "standins/engine/content/content_stream.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace standins::engine {
namespace {

/// Appends a code as `codeBytes` bytes of upper-case hexadecimal.
void AppendHex(std::string& text, uint32_t code, int codeBytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char digits[8];
  const int count = codeBytes * 2;
  for (int i = count - 1; i >= 0; --i, code >>= 4) digits[i] = kDigits[code & 0xF];
  text.append(digits, static_cast<size_t>(count));
}

/// Room for any number to_chars writes with three decimals; a larger one is written as 0.
using NumberBuffer = std::array<char, 64>;
/// Thousandths below this size are held exactly enough by a double for the rounding below.
constexpr double kLargestQuickThousandths = 1e9;
/// How near to a half a scaled value must lie for to_chars to settle its rounding.
constexpr double kTieMargin = 1e-6;

/// The text of `value` as a content stream writes it, held in `buffer`.
std::string_view NumberIn(double value, NumberBuffer& buffer) {
  if (!std::isfinite(value)) value = 0;
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 3);
  if (written.ec != std::errc()) return "0";
  std::string_view text(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
  while (!text.empty() && text.back() == '0') text.remove_suffix(1);
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  if (text == "-0" || text.empty()) return "0";
  return text;
}

/// The value in whole thousandths, rounded as to_chars rounds it, when that is certain without
/// it: the scaled value is exact to far less than the margin, so only one lying near a half (where
/// to_chars rounds to even on the exact value) is left to it.
std::optional<int64_t> QuickThousandths(double value) {
  const double scaled = value * 1000.0;
  if (!(std::fabs(scaled) < kLargestQuickThousandths)) return std::nullopt;
  const double below = std::floor(scaled);
  const double fraction = scaled - below;
  if (std::fabs(fraction - 0.5) < kTieMargin) return std::nullopt;
  return static_cast<int64_t>(fraction < 0.5 ? below : below + 1);
}

/// Writes whole thousandths as NumberIn writes their value: no trailing zeros, no "-0".
void AppendThousandths(std::string& text, int64_t thousandths) {
  if (thousandths < 0) text += '-';
  const uint64_t magnitude = static_cast<uint64_t>(thousandths < 0 ? -thousandths : thousandths);
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude / 1000).ptr;
  text.append(digits, end);
  uint64_t decimals = magnitude % 1000;
  if (decimals == 0) return;
  int count = 3;
  for (; decimals % 10 == 0; decimals /= 10) --count;
  char fraction[4] = {'.', '0', '0', '0'};
  for (int i = count; i > 0; --i, decimals /= 10) fraction[i] = static_cast<char>('0' + decimals % 10);
  text.append(fraction, static_cast<size_t>(count) + 1);
}

void AppendNumber(std::string& text, double value) {
  if (const std::optional<int64_t> thousandths = QuickThousandths(value)) {
    AppendThousandths(text, *thousandths);
    return;
  }
  NumberBuffer buffer;
  text += NumberIn(value, buffer);
}

}  // namespace

std::string NumberText(double value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

void AppendNumberText(std::string& text, double value, char separator) {
  AppendNumber(text, value);
  text += separator;
}

void ContentStream::Number(double value) { AppendNumberText(text_, value); }

void ContentStream::Operator(std::string_view op) {
  text_ += op;
  text_ += '\n';
}

void ContentStream::BeginMarked(std::string_view tag) {
  text_ += '/';
  text_ += tag;
  Operator(" BMC");
}

void ContentStream::BeginMarked(std::string_view tag, std::string_view properties) {
  text_ += '/';
  text_ += tag;
  text_ += ' ';
  text_ += properties;
  Operator(" BDC");
}

void ContentStream::EndMarked() { Operator("EMC"); }
void ContentStream::BeginText() { Operator("BT"); }
void ContentStream::EndText() { Operator("ET"); }

void ContentStream::SetFont(std::string_view resource, double size) {
  text_ += '/';
  text_ += resource;
  text_ += ' ';
  Number(size);
  Operator("Tf");
}

void ContentStream::SetTextMatrix(double scaleX, double skew, double x, double y) {
  Number(scaleX);
  Number(0);
  Number(skew);
  Number(1);
  Number(x);
  Number(y);
  Operator("Tm");
}

void ContentStream::SetRenderMode(int mode) {
  Number(mode);
  Operator("Tr");
}

void ContentStream::SetFill(const Rgb& color) {
  Number(color.red);
  Number(color.green);
  Number(color.blue);
  Operator("rg");
}

void ContentStream::SetStroke(const Rgb& color) {
  Number(color.red);
  Number(color.green);
  Number(color.blue);
  Operator("RG");
}

void ContentStream::SetLineWidth(double width) {
  Number(width);
  Operator("w");
}

void ContentStream::Show(const std::vector<ShownCode>& codes, int codeBytes) {
  // Codes between two adjustments share one string: fewer objects for every reader to parse.
  text_ += '[';
  bool open = false;
  for (const ShownCode& shown : codes) {
    if (!open) text_ += '<';
    AppendHex(text_, shown.code, codeBytes);
    open = std::fabs(shown.extra) < 0.001;
    // TJ subtracts its numbers from the position, so extra space is written negated.
    if (!open) {
      text_ += '>';
      AppendNumber(text_, -shown.extra);
    }
  }
  if (open) text_ += '>';
  Operator("] TJ");
}

void ContentStream::SaveState() { Operator("q"); }
void ContentStream::RestoreState() { Operator("Q"); }

void ContentStream::Transform(double a, double b, double c, double d, double e, double f) {
  for (const double value : {a, b, c, d, e, f}) Number(value);
  Operator("cm");
}

void ContentStream::SetGraphicsState(std::string_view resource) {
  text_ += '/';
  text_ += resource;
  Operator(" gs");
}

void ContentStream::ClipRectangle(double x, double y, double width, double height) {
  Number(x);
  Number(y);
  Number(width);
  Number(height);
  Operator("re W n");
}

void ContentStream::FillRectangle(double x, double y, double width, double height, const Rgb& color) {
  SaveState();
  SetFill(color);
  Number(x);
  Number(y);
  Number(width);
  Number(height);
  Operator("re f");
  RestoreState();
}

void ContentStream::StrokeRectangle(double x, double y, double width, double height, const Rgb& color,
                                    double lineWidth) {
  SaveState();
  SetStroke(color);
  SetLineWidth(lineWidth);
  Number(x);
  Number(y);
  Number(width);
  Number(height);
  Operator("re S");
  RestoreState();
}

void ContentStream::ClipPath(std::string_view construction) {
  text_ += construction;
  Operator("W n");
}

void ContentStream::FillPath(std::string_view construction, const Rgb& color) {
  SaveState();
  SetFill(color);
  text_ += construction;
  Operator("f");
  RestoreState();
}

void ContentStream::FillPathWithShading(std::string_view construction, std::string_view resource) {
  SaveState();
  text_ += construction;
  Operator("W n");
  text_ += '/';
  text_ += resource;
  Operator(" sh");
  RestoreState();
}

void ContentStream::FillBetween(std::string_view clip, std::string_view outside, std::string_view hole,
                                const Rgb& color, double holeEdge) {
  SaveState();
  text_ += clip;
  Operator("W n");
  SetFill(color);
  text_ += outside;
  text_ += hole;
  Operator("f*");
  if (holeEdge > 0) {
    SetStroke(color);
    SetLineWidth(holeEdge);
    Operator("1 j");
    text_ += hole;
    Operator("S");
  }
  RestoreState();
}

void ContentStream::FillAndStrokePath(std::string_view construction, const Rgb& color, double lineWidth) {
  SaveState();
  SetFill(color);
  SetStroke(color);
  SetLineWidth(lineWidth);
  Operator("1 j");
  text_ += construction;
  Operator("B");
  RestoreState();
}

void ContentStream::StrokePath(std::string_view construction, const Rgb& color, double lineWidth) {
  SaveState();
  SetStroke(color);
  SetLineWidth(lineWidth);
  text_ += construction;
  Operator("S");
  RestoreState();
}

void ContentStream::DrawXObject(std::string_view resource, double x, double y, double width, double height) {
  SaveState();
  Number(width);
  Number(0);
  Number(0);
  Number(height);
  Number(x);
  Number(y);
  Operator("cm");
  text_ += '/';
  text_ += resource;
  Operator(" Do");
  RestoreState();
}

}  // namespace standins::engine
