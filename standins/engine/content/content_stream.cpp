#include "standins/engine/content/content_stream.h"

#include <charconv>
#include <cmath>

namespace standins::engine {
namespace {

/// Appends a code as `codeBytes` bytes of upper-case hexadecimal.
void AppendHex(std::string& text, uint32_t code, int codeBytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = codeBytes * 8 - 4; shift >= 0; shift -= 4) text += kDigits[(code >> shift) & 0xF];
}

}  // namespace

std::string NumberText(double value) {
  if (!std::isfinite(value)) value = 0;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  std::string text(buffer, written.ec == std::errc() ? written.ptr : buffer);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0" || text.empty()) text = "0";
  return text;
}

void ContentStream::Number(double value) {
  text_ += NumberText(value);
  text_ += ' ';
}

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
    if (!open) text_ += '>' + NumberText(-shown.extra);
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
