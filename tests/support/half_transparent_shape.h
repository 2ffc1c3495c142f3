// A floating rectangle laid over the first lines of a page's text, as DrawingML states it, for
// the tests of transparency and its flattening.
#pragma once

#include <string>

namespace test_support {

/// A red fill of half opacity, with a blue outline of 40 % when `withOutline`; placed one inch
/// from the page's top left corner, three inches by one.
inline std::string HalfTransparentVeil(bool withOutline) {
  const std::string outline =
      withOutline ? "<a:ln w=\"25400\"><a:solidFill><a:srgbClr val=\"0000C0\"><a:alpha val=\"40000\"/>"
                    "</a:srgbClr></a:solidFill></a:ln>"
                  : "";
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"2743200\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"50\" name=\"Veil\" "
         "descr=\"A red veil\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:spPr>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"DC0000\">"
         "<a:alpha val=\"50000\"/></a:srgbClr></a:solidFill>" +
         outline +
         "</wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

}  // namespace test_support
