/*
 * Answers by an exact, case-sensitive search of a fixed table: "Div" is found, while "DIV" and
 * "div" are not.
 */
#include "module/structmodel/standard_types.h"

#include <algorithm>
#include <array>

namespace vlmx {

namespace {

// Keep the stated size equal to the number of names: too small does not compile, and too large
// adds empty entries, which would make the empty string a standard type.
constexpr std::array<std::string_view, 49> kStandardTypes = {
    "Document", "Part",      "Art",     "Sect",  "Div",  "BlockQuote", "Caption", "TOC",       "TOCI",
    "Index",    "NonStruct", "Private", "P",     "H",    "H1",         "H2",      "H3",        "H4",
    "H5",       "H6",        "L",       "LI",    "Lbl",  "LBody",      "Table",   "TR",        "TH",
    "TD",       "THead",     "TBody",   "TFoot", "Span", "Quote",      "Note",    "Reference", "BibEntry",
    "Code",     "Link",      "Annot",   "Ruby",  "RB",   "RT",         "RP",      "Warichu",   "WT",
    "WP",       "Figure",    "Formula", "Form",
};

}  // namespace

bool IsStandardStructureType(std::string_view type) {
  return std::find(kStandardTypes.begin(), kStandardTypes.end(), type) != kStandardTypes.end();
}

}  // namespace vlmx
