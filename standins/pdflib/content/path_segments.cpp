/*
 * Turns path construction operators into segments in page space, written either as 32-bit words or
 * as operator text. WalkSegments gathers numbers and hands them with each operator to a
 * SegmentWalker, which reduces it to moves, lines, curves and closes and passes these to a sink.
 * The two public functions differ only in the sink they give.
 */
#include "standins/pdflib/content/path_segments.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <span>

#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/content/content_words.h"

namespace standins::pdflib {

namespace {

constexpr double kFixedOne = 65536.0;

// Rounds to the nearest 1/65536, ties away from zero: 1.5 becomes 98304.
int32_t ToFixed(double value) { return static_cast<int32_t>(std::lround(value * kFixedOne)); }

/// Receives one segment: its code and its points in page space.
using SegmentSink = std::function<void(int32_t code, std::span<const Point> points)>;

/// Walks construction operators as segments, keeping the current point in user space.
class SegmentWalker {
 public:
  SegmentWalker(const Matrix& ctm, SegmentSink sink) : ctm_(ctm), sink_(std::move(sink)) {}

  // An operator with too few operands, or one not named here, gives no segment and leaves the
  // current point alone. Of surplus operands the first ones count.
  void Operator(const std::string& op, const std::vector<double>& n) {
    if (op == "m" && n.size() >= 2) return Segment(path_segment::kMoveTo, {{n[0], n[1]}});
    if (op == "l" && n.size() >= 2) return Segment(path_segment::kLineTo, {{n[0], n[1]}});
    if (op == "c" && n.size() >= 6)
      return Segment(path_segment::kCurveTo, {{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}});
    // The current point serves as the first control point, so it must be right after each earlier
    // segment.
    if (op == "v" && n.size() >= 4)
      return Segment(path_segment::kCurveTo, {current_, {n[0], n[1]}, {n[2], n[3]}});
    // The end point doubles as the second control point.
    if (op == "y" && n.size() >= 4)
      return Segment(path_segment::kCurveTo, {{n[0], n[1]}, {n[2], n[3]}, {n[2], n[3]}});
    if (op == "h") return Segment(path_segment::kClose, {});
    if (op == "re" && n.size() >= 4) Rectangle(n[0], n[1], n[2], n[3]);
  }

 private:
  void Rectangle(double x, double y, double width, double height) {
    Segment(path_segment::kMoveTo, {{x, y}});
    Segment(path_segment::kLineTo, {{x + width, y}});
    Segment(path_segment::kLineTo, {{x + width, y + height}});
    Segment(path_segment::kLineTo, {{x, y + height}});
    Segment(path_segment::kClose, {});
    // The last line-to left the current point at (x, y + height), but closing leads back to the
    // corner, where a following "v" must start.
    current_ = {x, y};
  }

  void Segment(int32_t code, std::initializer_list<Point> points) {
    std::vector<Point> page;
    for (const Point& p : points) {
      page.push_back(ctm_.Apply(p));
      // Kept before the matrix applies: "v" passes this point through Segment again, which would
      // otherwise transform it twice.
      current_ = p;
    }
    sink_(code, page);
  }

  Matrix ctm_;
  SegmentSink sink_;
  Point current_{};
};

void WalkSegments(std::string_view construction, const Matrix& ctm, SegmentSink sink) {
  SegmentWalker walker(ctm, std::move(sink));
  ContentWords tokens(construction);
  std::vector<double> numbers;
  for (std::string token; tokens.Next(token);) {
    if (const std::optional<double> value = WordNumber(token)) {
      numbers.push_back(*value);
      continue;
    }
    walker.Operator(token, numbers);
    // Cleared even after an operator that gave no segment, so that its operands do not reach the
    // next one.
    numbers.clear();
  }
}

const char* OperatorOf(int32_t code) {
  switch (code) {
    case path_segment::kMoveTo:
      return "m";
    case path_segment::kLineTo:
      return "l";
    case path_segment::kCurveTo:
      return "c";
    // The walker sends four codes, so what is left here is the close.
    default:
      return "h";
  }
}

}  // namespace

// A close adds its code alone. "0 0 10 20 re" gives 13 words: four segments of a code and two
// coordinates, then the close.
std::vector<int32_t> PathSegmentWords(std::string_view construction, const Matrix& ctm) {
  std::vector<int32_t> words;
  WalkSegments(construction, ctm, [&](int32_t code, std::span<const Point> points) {
    words.push_back(code);
    for (const Point& p : points) {
      words.push_back(ToFixed(p.x));
      words.push_back(ToFixed(p.y));
    }
  });
  return words;
}

std::string PathInPageSpace(const std::string& construction, const Matrix& ctm) {
  std::string text;
  WalkSegments(construction, ctm, [&](int32_t code, std::span<const Point> points) {
    // Operands come before their operator, and each item ends in a space, so the text does too.
    for (const Point& p : points) text += NumberText(p.x) + " " + NumberText(p.y) + " ";
    text += OperatorOf(code);
    text += " ";
  });
  return text;
}

}  // namespace standins::pdflib
