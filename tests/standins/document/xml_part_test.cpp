#include "standins/document/package/xml_part.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace standins::document {
namespace {

constexpr char kWordUri[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char kStrictWordUri[] = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr char kShapeUri[] = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

std::string Serialized(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

std::string Read(const std::string& xml) {
  std::string reason;
  const std::unique_ptr<pugi::xml_document> document = ParseXmlPart(xml, reason);
  return document ? Serialized(*document) : "refused: " + reason;
}

std::string Declaring(const std::string& prefix, const std::string& uri) {
  return " xmlns" + (prefix.empty() ? std::string() : ":" + prefix) + "=\"" + uri + "\"";
}

struct Case {
  const char* what;
  std::string xml;
  std::string read;
};

// What each part reads as: the names the readers look for, whatever prefixes the file chose.
TEST(XmlPart, NamesAreReadUnderCanonicalPrefixes) {
  const std::string w = Declaring("w", kWordUri);
  const Case cases[] = {
      {"canonical names stay", "<w:document" + w + "><w:body><w:p w:rsid=\"1\"/></w:body></w:document>",
       "<w:document" + w + "><w:body><w:p w:rsid=\"1\"/></w:body></w:document>"},
      {"another prefix is renamed",
       "<x:document" + Declaring("x", kWordUri) + "><x:p x:val=\"1\"/></x:document>",
       "<w:document" + w + "><w:p w:val=\"1\"/></w:document>"},
      {"strict reads as transitional",
       "<w:document" + Declaring("w", kStrictWordUri) + "><w:p/></w:document>",
       "<w:document" + w + "><w:p/></w:document>"},
      {"a default namespace is named", "<document" + Declaring("", kWordUri) + "><p/></document>",
       "<w:document" + Declaring("", kWordUri) + w + "><w:p/></w:document>"},
      {"a foreign use of a known prefix moves aside",
       "<w:document" + w + "><w:p" + Declaring("wps", "urn:other") +
           "><wps:x wps:y=\"1\"/></w:p></w:document>",
       "<w:document" + w + "><w:p" + Declaring("wps_", "urn:other") +
           "><wps_:x wps_:y=\"1\"/></w:p></w:document>"},
      {"a nested declaration moves to the root",
       "<w:document" + w + "><w:p><wps:wsp" + Declaring("wps", kShapeUri) + "/></w:p></w:document>",
       "<w:document" + w + Declaring("wps", kShapeUri) + "><w:p><wps:wsp/></w:p></w:document>"},
      {"a foreign prefix stays where it is declared",
       "<w:document" + w + "><w:p" + Declaring("z", "urn:other") + "><z:x/></w:p></w:document>",
       "<w:document" + w + "><w:p" + Declaring("z", "urn:other") + "><z:x/></w:p></w:document>"},
      {"an undeclared prefix stays", "<w:document" + w + "><q:p xml:space=\"preserve\"/></w:document>",
       "<w:document" + w + "><q:p xml:space=\"preserve\"/></w:document>"},
      {"a rebinding inside is followed",
       "<w:document" + w + "><w:p" + Declaring("w", kStrictWordUri) + "><w:r/></w:p></w:document>",
       "<w:document" + w + "><w:p><w:r/></w:p></w:document>"},
      {"a renamed prefix inside a canonical part",
       "<w:document" + w + "><w:p><y:r" + Declaring("y", kWordUri) + "/></w:p></w:document>",
       "<w:document" + w + "><w:p><w:r/></w:p></w:document>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.xml), c.read) << c.what;
}

TEST(XmlPart, MalformedAndTooDeepPartsAreRefused) {
  EXPECT_EQ(Read("<w:document><w:p></w:document>").rfind("refused: the XML is not well-formed", 0), 0u);
  std::string deep;
  for (int i = 0; i < 2000; ++i) deep += "<a>";
  for (int i = 0; i < 2000; ++i) deep += "</a>";
  EXPECT_EQ(Read(deep), "refused: the XML nests too deeply");
}

}  // namespace
}  // namespace standins::document
