/*
 * Replays a page's content stream to find where each marked-content sequence draws. The parser
 * hands over one object at a time: operands are gathered until an operator arrives, which is
 * applied and uses them up. Two stacks carry the state, one of saved matrices and one of open
 * sequences, and a painted shape is mapped through the current matrix and added to the box of the
 * sequence it falls in.
 */
#include "cli/marked_content_boxes.h"

#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <vector>

namespace cli {
namespace {

using Object = QPDFObjectHandle;
using Rectangle = Object::Rectangle;

constexpr int kNoMcid = -1;

Rectangle Union(const Rectangle& a, const Rectangle& b) {
  return {std::min(a.llx, b.llx), std::min(a.lly, b.lly), std::max(a.urx, b.urx), std::max(a.ury, b.ury)};
}

/// Follows the graphics state and the marked-content nesting of a content stream.
class BoxCollector final : public Object::ParserCallbacks {
 public:
  explicit BoxCollector(Object properties) : properties_(properties) {}

  void handleObject(Object object) override {
    if (!object.isOperator()) {
      operands_.push_back(object);
      return;
    }
    Apply(object.getOperatorValue());
    // Cleared after unhandled operators too, so that the operand counts tested in Apply belong to
    // one operator alone.
    operands_.clear();
  }
  void handleEOF() override {}

  std::map<int, Rectangle> Boxes() const { return boxes_; }

 private:
  void Apply(const std::string& op) {
    if (op == "q") saved_.push_back(ctm_);
    if (op == "Q" && !saved_.empty()) ctm_ = saved_.back(), saved_.pop_back();
    // The new matrix acts before the current one. After "2 0 0 2 10 10 cm" on an identity matrix,
    // the unit square of Do lands on 10, 10, 12, 12.
    if (op == "cm" && operands_.size() == 6) ctm_.concat(MatrixOf(operands_));
    // Sequences without an MCID are pushed as well, since their EMC pops an entry like any other.
    if (op == "BMC") mcids_.push_back(kNoMcid);
    if (op == "BDC") mcids_.push_back(McidOf(operands_.size() == 2 ? operands_[1] : Object::newNull()));
    if (op == "EMC" && !mcids_.empty()) mcids_.pop_back();
    if (op == "Do") Paint({0, 0, 1, 1});
    if (op == "re" && operands_.size() == 4) Paint(RectangleOf(operands_));
  }

  static QPDFMatrix MatrixOf(std::vector<Object>& n) {
    return QPDFMatrix(n[0].getNumericValue(), n[1].getNumericValue(), n[2].getNumericValue(),
                      n[3].getNumericValue(), n[4].getNumericValue(), n[5].getNumericValue());
  }

  static Rectangle RectangleOf(std::vector<Object>& n) {
    const double x = n[0].getNumericValue();
    const double y = n[1].getNumericValue();
    return {x, y, x + n[2].getNumericValue(), y + n[3].getNumericValue()};
  }

  int McidOf(Object properties) {
    // The properties operand is either an inline dictionary or a name to look up in the page's
    // /Properties.
    if (properties.isName() && properties_.isDictionary())
      properties = properties_.getKey(properties.getName());
    if (!properties.isDictionary() || !properties.getKey("/MCID").isInteger()) return kNoMcid;
    return properties.getKey("/MCID").getIntValueAsInt();
  }

  void Paint(const Rectangle& local) {
    // The innermost sequence with an MCID takes the shape: with 3 and then kNoMcid open, it goes
    // to 3.
    const auto open = std::find_if(mcids_.rbegin(), mcids_.rend(), [](int mcid) { return mcid != kNoMcid; });
    if (open == mcids_.rend()) return;
    const Rectangle painted = ctm_.transformRectangle(local);
    const auto [at, inserted] = boxes_.emplace(*open, painted);
    // The first shape becomes the box itself; a union with an empty default box would pull in the
    // origin.
    if (!inserted) at->second = Union(at->second, painted);
  }

  Object properties_;
  std::vector<Object> operands_;
  QPDFMatrix ctm_;
  std::vector<QPDFMatrix> saved_;
  std::vector<int> mcids_;
  std::map<int, Rectangle> boxes_;
};

}  // namespace

std::map<int, Rectangle> MarkedContentBoxes(Object page) {
  BoxCollector collector(QPDFPageObjectHelper(page).getAttribute("/Resources", false).getKey("/Properties"));
  QPDFPageObjectHelper(page).parseContents(&collector);
  return collector.Boxes();
}

bool Overlap(const Rectangle& a, const Rectangle& b) {
  // The comparisons are strict, so boxes spanning 0 to 10 and 10 to 20 do not overlap.
  return std::min(a.urx, b.urx) > std::max(a.llx, b.llx) && std::min(a.ury, b.ury) > std::max(a.lly, b.lly);
}

}  // namespace cli
