// Path construction as content-stream operators, the form in which the library takes new paths.
#pragma once

#include <string>

#include "platform/pdf/fixed.h"

namespace vlmx {

/// Builds the operator text of one path from 16.16 coordinates.
class PathText {
 public:
  PathText& MoveTo(pdf::Fixed x, pdf::Fixed y);
  PathText& LineTo(pdf::Fixed x, pdf::Fixed y);
  PathText& CurveTo(pdf::Fixed x1, pdf::Fixed y1, pdf::Fixed x2, pdf::Fixed y2, pdf::Fixed x3, pdf::Fixed y3);
  PathText& Rectangle(pdf::Fixed x, pdf::Fixed y, pdf::Fixed width, pdf::Fixed height);
  PathText& Close();

  const std::string& Text() const { return text_; }

 private:
  void Number(pdf::Fixed value);
  void Operator(const char* op);

  std::string text_;
};

}  // namespace vlmx
