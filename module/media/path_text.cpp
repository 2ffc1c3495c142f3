#include "module/media/path_text.h"

#include <fmt/format.h>

namespace vlmx {

void PathText::Number(pdf::Fixed value) {
  std::string number = fmt::format("{:.6f}", static_cast<double>(value) / 65536.0);
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  if (number == "-0") number = "0";
  text_ += number;
  text_ += ' ';
}

void PathText::Operator(const char* op) {
  text_ += op;
  text_ += '\n';
}

PathText& PathText::MoveTo(pdf::Fixed x, pdf::Fixed y) {
  Number(x);
  Number(y);
  Operator("m");
  return *this;
}

PathText& PathText::LineTo(pdf::Fixed x, pdf::Fixed y) {
  Number(x);
  Number(y);
  Operator("l");
  return *this;
}

PathText& PathText::CurveTo(pdf::Fixed x1, pdf::Fixed y1, pdf::Fixed x2, pdf::Fixed y2, pdf::Fixed x3,
                            pdf::Fixed y3) {
  for (const pdf::Fixed value : {x1, y1, x2, y2, x3, y3}) Number(value);
  Operator("c");
  return *this;
}

PathText& PathText::Rectangle(pdf::Fixed x, pdf::Fixed y, pdf::Fixed width, pdf::Fixed height) {
  for (const pdf::Fixed value : {x, y, width, height}) Number(value);
  Operator("re");
  return *this;
}

PathText& PathText::Close() {
  Operator("h");
  return *this;
}

}  // namespace vlmx
