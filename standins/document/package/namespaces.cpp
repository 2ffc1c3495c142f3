/*
 * Translates between namespace URIs and the fixed prefixes the reader uses for them. Both
 * functions search one constant table, so a URI taken to its prefix and back comes out in the
 * transitional form, even if it went in as the strict one. Comparison is exact, including case and
 * any closing slash.
 */
#include "standins/document/package/namespaces.h"

#include <array>

namespace standins::document::ns {
namespace {

// One row of the table: a prefix and the URIs that mean it. The views refer to string literals, so
// results handed out from here stay valid for the whole run.
struct Known {
  std::string_view prefix;
  std::string_view transitional;
  std::string_view strict;
};

// The size is written out and must match the rows: a larger number would add blank rows at the
// end, and a blank prefix would then match an empty argument in UriOfPrefix.
constexpr std::array<Known, 20> kKnown{{
    {"w", kWordMain, "http://purl.oclc.org/ooxml/wordprocessingml/main"},
    {"r", kRelationships, "http://purl.oclc.org/ooxml/officeDocument/relationships"},
    {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
     "http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing"},
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main",
     "http://purl.oclc.org/ooxml/drawingml/main"},
    {"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture",
     "http://purl.oclc.org/ooxml/drawingml/picture"},
    {"c", "http://schemas.openxmlformats.org/drawingml/2006/chart",
     "http://purl.oclc.org/ooxml/drawingml/chart"},
    {"dgm", "http://schemas.openxmlformats.org/drawingml/2006/diagram",
     "http://purl.oclc.org/ooxml/drawingml/diagram"},
    {"m", "http://schemas.openxmlformats.org/officeDocument/2006/math",
     "http://purl.oclc.org/ooxml/officeDocument/math"},
    {"v", "urn:schemas-microsoft-com:vml", ""},
    {"o", "urn:schemas-microsoft-com:office:office", ""},
    {"w10", "urn:schemas-microsoft-com:office:word", ""},
    {"mc", "http://schemas.openxmlformats.org/markup-compatibility/2006", ""},
    {"wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape", ""},
    {"wpg", "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup", ""},
    {"wpc", "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas", ""},
    {"w14", "http://schemas.microsoft.com/office/word/2010/wordml", ""},
    {"wp14", "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing", ""},
    {"cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties", ""},
    {"dc", "http://purl.org/dc/elements/1.1/", ""},
    {"dcterms", "http://purl.org/dc/terms/", ""},
}};

}  // namespace

std::string_view CanonicalPrefix(std::string_view uri) {
  // Needed because an empty URI would otherwise equal the strict field of the first row that
  // leaves it blank and be given that row's prefix.
  if (uri.empty()) return {};
  for (const Known& known : kKnown) {
    if (uri == known.transitional || uri == known.strict) return known.prefix;
  }
  return {};
}

std::string_view UriOfPrefix(std::string_view prefix) {
  for (const Known& known : kKnown) {
    if (prefix == known.prefix) return known.transitional;
  }
  return {};
}

}  // namespace standins::document::ns
