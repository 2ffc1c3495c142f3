/*
 * Turns colour operators into a space with components, and back. Reading gathers numbers until an
 * operator or a name ends them, and a later colour replaces an earlier one. Fill and stroke
 * operators read alike, so the writer has to be told which is meant.
 */
#include "standins/pdflib/content/colour_text.h"

#include <cstdlib>

#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/content/content_words.h"

namespace standins::pdflib {

ColourValue ParseColour(const std::string& operators) {
  ColourValue colour;
  ContentWords tokens(operators);
  std::vector<double> numbers;
  for (std::string token; tokens.Next(token);) {
    const std::optional<double> value = WordNumber(token);
    if (value) {
      numbers.push_back(*value);
    } else if (token.front() == '/') {
      colour.space = token.substr(1);
    } else if (token == "g" || token == "G") {
      colour = {"DeviceGray", numbers};
    } else if (token == "rg" || token == "RG") {
      colour = {"DeviceRGB", numbers};
    } else if (token == "k" || token == "K") {
      colour = {"DeviceCMYK", numbers};
    } else if (token == "sc" || token == "scn" || token == "SC" || token == "SCN") {
      // Keeps the space that an earlier name set: "/Cs1 cs 0.5 scn" gives Cs1 with the component
      // 0.5.
      colour.components = numbers;
    }
    // Operands serve one operator: without this, "1 0 0 rg 0.5 g" would give gray four components.
    if (!value) numbers.clear();
  }
  return colour;
}

std::string ColourOperators(const ColourValue& colour, bool fill) {
  std::string numbers;
  for (double component : colour.components) numbers += NumberText(component) + " ";
  if (colour.space == "DeviceGray") return numbers + (fill ? "g" : "G");
  if (colour.space == "DeviceRGB") return numbers + (fill ? "rg" : "RG");
  if (colour.space == "DeviceCMYK") return numbers + (fill ? "k" : "K");
  return NameText(colour.space) + (fill ? " cs " : " CS ") + numbers + (fill ? "scn" : "SCN");
}

}  // namespace standins::pdflib
