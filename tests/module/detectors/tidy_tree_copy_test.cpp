// libtidy's cleaned tree copied into tinyxml2 gives the elements and attributes that printing the
// tree and parsing the text gives; what might read back differently is refused, not guessed.
#include "module/styling/tidy_tree_copy.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>
#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "module/styling/table_style_provider.h"
#include "platform/com/hresult.h"
#include "platform/win/paths.h"

namespace detectors_test {
namespace {

using TidyPtr = std::unique_ptr<const _TidyDoc, void (*)(TidyDoc)>;

/// A tidy document with the table step's options, parsed and cleaned.
TidyPtr CleanedTree(const std::string& html) {
  TidyPtr tidy(tidyCreate(), &tidyRelease);
  TidyDoc doc = tidy.get();
  EXPECT_TRUE(tidyOptSetBool(doc, TidyXhtmlOut, yes) &&
              tidyOptSetInt(doc, TidyDoctypeMode, TidyDoctypeOmit) &&
              tidyOptSetBool(doc, TidyHideComments, yes) && tidyOptSetBool(doc, TidyShowWarnings, no) &&
              tidyOptSetBool(doc, TidyShowInfo, no) && tidyOptSetBool(doc, TidyForceOutput, yes));
  TidyBuffer errors{};
  tidyBufInit(&errors);
  tidySetErrorBuffer(doc, &errors);
  EXPECT_GE(tidyParseString(doc, html.c_str()), 0);
  EXPECT_GE(tidyCleanAndRepair(doc), 0);
  tidyRunDiagnostics(doc);
  tidyBufFree(&errors);
  return tidy;
}

/// The elements and their attributes, one line each, indented by depth.
void Dump(const tinyxml2::XMLElement* element, int depth, std::string& out) {
  for (; element != nullptr; element = element->NextSiblingElement()) {
    out += std::string(static_cast<size_t>(depth), ' ') + element->Name();
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
      out += std::string(" ") + a->Name() + "=[" + a->Value() + "]";
    out += "\n";
    Dump(element->FirstChildElement(), depth + 1, out);
  }
}

/// The tree the printed way gives: libtidy's XHTML parsed by tinyxml2; "unreadable" when it fails.
std::string PrintedTree(TidyDoc tidy) {
  TidyBuffer output{};
  tidyBufInit(&output);
  tidySaveBuffer(tidy, &output);
  tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
  const bool parsed =
      xml.Parse(reinterpret_cast<const char*>(output.bp), output.size) == tinyxml2::XML_SUCCESS;
  tidyBufFree(&output);
  std::string dump;
  if (!parsed) return "unreadable";
  Dump(xml.RootElement(), 0, dump);
  return dump;
}

std::string Body(const std::string& content) {
  return "<html>\n<head>\n<style>\np.MsoNormal {margin:0in;}\n</style>\n</head>\n<body lang=EN-US>\n"
         "<div class=WordSection1>\n" +
         content + "</div>\n</body>\n</html>\n";
}

TEST(TidyTreeCopy, GivesThePrintedTreeOfWordsTables) {
  const std::string cases[] = {
      Body(
          "<p class=MsoNormal>a &amp; b &lt;c&gt;</p>\n<div align=center>\n"
          "<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0 style='border-collapse:collapse'>\n"
          "<thead>\n <tr>\n  <td width=208 valign=top style='width:156.0pt;border:solid #000000 0.5pt'>\n"
          "<p class=MsoNormal>x</p>\n  </td>\n </tr>\n</thead>\n <tr>\n  <td colspan=2 rowspan=3>"
          "<table><tr><td>nested</td></tr></table></td>\n </tr>\n</table>\n</div>\n"),
      // Quotes of either kind, decoded and unknown entities, characters beyond ASCII, a tab.
      Body("<table style='font-family:\"A&amp;B\";x:&lt;y&gt;;z&foo;' title=\"it's\"><tr>"
           "<td valign='to\"p' style=\"a:b\n c:d\" title='\xC3\xA9 "
           "\xE2\x82\xAC&#65;\tend'>x</td></tr></table>"),
      // Repeated attributes and stray markup that libtidy repairs on its own.
      Body("<table><tr><td colspan=2 colspan=3>a<td>b</tr><o:p>c</o:p></table><p><span lang=fr>d</span>"),
  };
  for (const std::string& html : cases) {
    const TidyPtr tidy = CleanedTree(html);
    const std::string printed = PrintedTree(tidy.get());
    tinyxml2::XMLDocument copied(true, tinyxml2::PRESERVE_WHITESPACE);
    ASSERT_TRUE(vlmx::CopyTidyElements(tidy.get(), copied)) << html;
    std::string dump;
    Dump(copied.RootElement(), 0, dump);
    EXPECT_EQ(dump, printed) << html;
    EXPECT_NE(dump.find("td"), std::string::npos) << dump;
    EXPECT_EQ(tidyGetChild(tidyGetRoot(tidy.get())), nullptr) << "the copied tree is let go of";
  }
}

TEST(TidyTreeCopy, RefusesWhatMightReadBackDifferently) {
  const std::string cases[] = {
      Body("<table><tr><td title=\"a&#13;b\">x</td></tr></table>"),       // a carriage return
      Body("<table><tr><td title=\"a&nbsp;b\">x</td></tr></table>"),      // a no-break space
      Body("<table><tr><td nowrap>x</td></tr></table>"),                  // a value-less attribute
      Body("<table><tr><td>x<?php echo 1 ?></td></tr></table>"),          // an instruction
      Body("<table><tr><td>x<% code %></td></tr></table>"),               // a server section
      Body("<style>p{}]]><q</style><table><tr><td>x</td></tr></table>"),  // a CDATA end in a style
  };
  for (const std::string& html : cases) {
    const TidyPtr tidy = CleanedTree(html);
    tinyxml2::XMLDocument copied(true, tinyxml2::PRESERVE_WHITESPACE);
    EXPECT_FALSE(vlmx::CopyTidyElements(tidy.get(), copied)) << html;
    EXPECT_EQ(copied.FirstChild(), nullptr) << "a refused copy leaves the document empty";
  }
}

/// The first `td` of the file read back by the table step, as its attributes; "failed" when the
/// read-back fails.
std::string LoadedCell(const std::string& html) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tidy_tree_copy_test.html";
  std::ofstream(file, std::ios::binary) << html;
  tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
  const int32_t loaded =
      vlmx::CTableStyleProvider::LoadCleanTablesHtml(win::FromNativePath(file.string()), xml);
  std::filesystem::remove(file);
  if (loaded != 0) return "failed";
  const tinyxml2::XMLElement* body = xml.RootElement()->FirstChildElement("body");
  const tinyxml2::XMLElement* cell =
      body->FirstChildElement("div")->FirstChildElement("table")->FirstChildElement("tr")->FirstChildElement(
          "td");
  std::string dump;
  Dump(cell, 0, dump);
  return dump.substr(0, dump.find('\n'));
}

/// A table after a paragraph of three-byte characters so long that the reader's first 64 KiB
/// chunk ends inside the cell's `valign` value.
std::string TableAcrossAChunkEnd() {
  constexpr size_t kChunkBytes = 64 * 1024;
  const std::string beforeValue = "</p>\n<table><tr><td valign=\"t";
  const size_t textStart = Body("").find("</div>") + std::string("<p>").size();
  const size_t textBytes = kChunkBytes - textStart - beforeValue.size();
  std::string text(textBytes % 3, 'a');
  for (size_t i = 0; i < textBytes / 3; ++i) text += "\xE2\x82\xAC";
  return Body("<p>" + text + beforeValue + "op\" width=96>x</td></tr></table>");
}

TEST(TidyTreeCopy, TheTableStepReadsBothWaysAndFailsOnTextThatIsNotXml) {
  const struct {
    std::string html;
    std::string cell;
  } cases[] = {
      {Body("<table><tr><td valign=top style='border:solid #000000 0.5pt'>x</td></tr></table>"),
       "td valign=[top] style=[border:solid #000000 0.5pt]"},
      {Body("<table><tr><td valign=\"a&nbsp;b\">x</td></tr></table>"), "td valign=[a&nbsp;b]"},
      {Body("<style>p{}]]><q</style><table><tr><td>x</td></tr></table>"), "failed"},
      {TableAcrossAChunkEnd(), "td valign=[top] width=[96]"},
  };
  for (const auto& [html, cell] : cases) EXPECT_EQ(LoadedCell(html), cell) << html;
  tinyxml2::XMLDocument xml;
  EXPECT_EQ(vlmx::CTableStyleProvider::LoadCleanTablesHtml(u"Z:\\no\\such\\file.html", xml), com::E_FAIL);
}

}  // namespace
}  // namespace detectors_test
