// A bordered table whose shaded heading cell spans both columns, for the tests of table styles.
#pragma once

#include <string>

namespace test_support {

/// A cell of 3000 twips holding one paragraph of `text`, with further cell properties.
inline std::string TableCell(const std::string& text, const std::string& properties = "") {
  return "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/>" + properties + "</w:tcPr><w:p><w:r><w:t>" +
         text + "</w:t></w:r></w:p></w:tc>";
}

/// Two rows, "left" and "right", under a heading cell shaded D9D9D9 that spans both columns.
inline std::string SpanningTable() {
  const std::string border = "w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"";
  return "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders><w:top " + border + "/><w:left " +
         border + "/><w:bottom " + border + "/><w:right " + border + "/><w:insideH " + border +
         "/><w:insideV " + border +
         "/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol "
         "w:w=\"3000\"/></w:tblGrid><w:tr>" +
         TableCell("Heading",
                   "<w:gridSpan w:val=\"2\"/><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9D9D9\"/>") +
         "</w:tr><w:tr>" + TableCell("left") + TableCell("right") + "</w:tr></w:tbl>";
}

}  // namespace test_support
