#include "standins/pdflib/content/path_segments.h"

#include <cmath>
#include <cstdlib>

#include "standins/pdflib/content/content_words.h"

namespace standins::pdflib {

namespace {

constexpr double kFixedOne = 65536.0;

int32_t ToFixed(double value) { return static_cast<int32_t>(std::lround(value * kFixedOne)); }

/// Writes segments while it walks the operators, keeping the current point in user space.
class SegmentWriter {
 public:
  explicit SegmentWriter(const Matrix& ctm) : ctm_(ctm) {}

  void Operator(const std::string& op, const std::vector<double>& n) {
    if (op == "m" && n.size() >= 2) return Segment(path_segment::kMoveTo, {{n[0], n[1]}});
    if (op == "l" && n.size() >= 2) return Segment(path_segment::kLineTo, {{n[0], n[1]}});
    if (op == "c" && n.size() >= 6)
      return Segment(path_segment::kCurveTo, {{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}});
    if (op == "v" && n.size() >= 4)
      return Segment(path_segment::kCurveTo, {current_, {n[0], n[1]}, {n[2], n[3]}});
    if (op == "y" && n.size() >= 4)
      return Segment(path_segment::kCurveTo, {{n[0], n[1]}, {n[2], n[3]}, {n[2], n[3]}});
    if (op == "h") return Segment(path_segment::kClose, {});
    if (op == "re" && n.size() >= 4) Rectangle(n[0], n[1], n[2], n[3]);
  }

  std::vector<int32_t> Take() { return std::move(words_); }

 private:
  void Rectangle(double x, double y, double width, double height) {
    Segment(path_segment::kMoveTo, {{x, y}});
    Segment(path_segment::kLineTo, {{x + width, y}});
    Segment(path_segment::kLineTo, {{x + width, y + height}});
    Segment(path_segment::kLineTo, {{x, y + height}});
    Segment(path_segment::kClose, {});
    current_ = {x, y};
  }

  void Segment(int32_t code, std::initializer_list<Point> points) {
    words_.push_back(code);
    for (const Point& p : points) {
      const Point page = ctm_.Apply(p);
      words_.push_back(ToFixed(page.x));
      words_.push_back(ToFixed(page.y));
      current_ = p;
    }
  }

  Matrix ctm_;
  Point current_{};
  std::vector<int32_t> words_;
};

}  // namespace

std::vector<int32_t> PathSegmentWords(const std::string& construction, const Matrix& ctm) {
  SegmentWriter writer(ctm);
  ContentWords tokens(construction);
  std::vector<double> numbers;
  for (std::string token; tokens.Next(token);) {
    if (const std::optional<double> value = WordNumber(token)) {
      numbers.push_back(*value);
      continue;
    }
    writer.Operator(token, numbers);
    numbers.clear();
  }
  return writer.Take();
}

}  // namespace standins::pdflib
