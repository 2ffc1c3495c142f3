// The operators of a page's content stream, written as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standins::engine {

/// An RGB colour, each component from 0 to 1.
struct Rgb {
  double red = 0;
  double green = 0;
  double blue = 0;
};

/// One shown code and the space to move after it beyond the font's own advance.
struct ShownCode {
  uint32_t code = 0;
  /// Text-space thousandths of the font size to add after the code (positive moves right).
  double extra = 0;
};

/// Appends content operators; coordinates are PDF points, y upwards.
class ContentStream {
 public:
  /// A marked-content container tagged `tag`, without properties.
  void BeginMarked(std::string_view tag);
  /// A marked-content container with an inline property dictionary (its text, "<<...>>").
  void BeginMarked(std::string_view tag, std::string_view properties);
  void EndMarked();

  void BeginText();
  void EndText();
  void SetFont(std::string_view resource, double size);
  /// The text matrix: a scaled and skewed frame whose origin is (x, y).
  void SetTextMatrix(double scaleX, double skew, double x, double y);
  /// 0 fill, 2 fill and stroke (synthetic bold), 3 invisible.
  void SetRenderMode(int mode);
  void SetFill(const Rgb& color);
  void SetStroke(const Rgb& color);
  void SetLineWidth(double width);
  /// Shows codes of `codeBytes` bytes each, with their adjustments.
  void Show(const std::vector<ShownCode>& codes, int codeBytes);

  void SaveState();
  void RestoreState();
  /// Concatenates a matrix to the current transformation ("a b c d e f cm").
  void Transform(double a, double b, double c, double d, double e, double f);
  /// Draws with the extended graphics state of a resource name ("/GS1 gs").
  void SetGraphicsState(std::string_view resource);
  void FillRectangle(double x, double y, double width, double height, const Rgb& color);
  /// Narrows the clip to a rectangle: nothing drawn after it shows outside, until the state that
  /// was saved before it is restored.
  void ClipRectangle(double x, double y, double width, double height);
  /// Clips to the path `construction` (its operators without the painting one), nonzero rule.
  void ClipPath(std::string_view construction);
  void StrokeRectangle(double x, double y, double width, double height, const Rgb& color, double lineWidth);
  /// Fills a path given as its construction operators ("x y m ... h").
  void FillPath(std::string_view construction, const Rgb& color);
  /// Strokes a path given as its construction operators.
  void StrokePath(std::string_view construction, const Rgb& color, double lineWidth);
  /// Paints a shading resource across the inside of a path ("/Sh1 sh" clipped to it), leaving
  /// the clip as it was.
  void FillPathWithShading(std::string_view construction, std::string_view resource);
  /// Fills what lies inside `clip` and `outside` but not inside `hole` (each given as construction
  /// operators), with the hole's edge drawn in `holeEdge` points wide when that is above 0.
  void FillBetween(std::string_view clip, std::string_view outside, std::string_view hole, const Rgb& color,
                   double holeEdge);
  /// Fills a path and strokes its edge `lineWidth` points wide, in one colour.
  void FillAndStrokePath(std::string_view construction, const Rgb& color, double lineWidth);
  /// Draws an XObject into the rectangle.
  void DrawXObject(std::string_view resource, double x, double y, double width, double height);

  /// Puts what `other` draws at a byte offset of this stream (one that Size gave between two
  /// operators), so that it lies beneath what follows.
  void Insert(size_t at, const ContentStream& other) { text_.insert(at, other.text_); }
  /// The length of the operators so far, in bytes.
  size_t Size() const { return text_.size(); }
  /// Exchanges the operators of two streams.
  void Swap(ContentStream& other) noexcept { text_.swap(other.text_); }

  const std::string& Text() const { return text_; }
  bool Empty() const { return text_.empty(); }

 private:
  void Number(double value);
  void Operator(std::string_view op);

  std::string text_;
};

/// A number as a content stream writes it: at most three decimals, no trailing zeros.
std::string NumberText(double value);
/// Appends NumberText(value) and then `separator`, for paths built up number by number.
void AppendNumberText(std::string& text, double value, char separator = ' ');

}  // namespace standins::engine
