/*
 * Builds the appearance streams as PDF form objects whose BBox starts at the origin and has the
 * widget's size. The drawing operators are put together as text, in the units of that box.
 */
#include "standins/printer/widget_appearance.h"

#include <string>

#include "standins/engine/host/pdf_objects.h"

namespace standins::printer {
namespace {

/// The inset of a check box's cross from its border.
constexpr double kCrossInset = 0.2;

pdf::Object Form(const engine::PdfObjects& objects, double width, double height, const std::string& content) {
  const pdf::Object dictionary = objects.Dictionary();
  objects.Put(dictionary, "Type", objects.Name("XObject"));
  objects.Put(dictionary, "Subtype", objects.Name("Form"));
  objects.Put(dictionary, "BBox", objects.Numbers({0, 0, width, height}));
  return objects.Stream(content, dictionary, nullptr);
}

// std::to_string writes six decimals: 12.5 comes as "12.500000" and is cut to "12.5". For 10 the
// cut stops at the point, so the zero before it stays, and the bare point then goes.
std::string Number(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The line is 0.5 wide and centred on its path, so a quarter unit of inset keeps it inside the
// BBox: at size 10 the rectangle is 9.5 wide and its stroke reaches from 0 to 10.
std::string BoxContent(double size) {
  return "0 G 0.5 w 0.25 0.25 " + Number(size - 0.5) + " " + Number(size - 0.5) + " re S\n";
}

// At size 10 the two diagonals run between 2 and 8.
std::string CrossContent(double size) {
  const std::string low = Number(size * kCrossInset), high = Number(size * (1 - kCrossInset));
  return "1 w " + low + " " + low + " m " + high + " " + high + " l " + low + " " + high + " m " + high +
         " " + low + " l S\n";
}

}  // namespace

pdf::Object EmptyAppearance(const engine::PdfObjects& objects, double width, double height) {
  return Form(objects, width, height, "");
}

pdf::Object CheckBoxAppearances(const engine::PdfObjects& objects, double size) {
  const pdf::Object states = objects.Dictionary();
  objects.Put(states, "Yes", Form(objects, size, size, BoxContent(size) + CrossContent(size)));
  objects.Put(states, "Off", Form(objects, size, size, BoxContent(size)));
  return states;
}

}  // namespace standins::printer
