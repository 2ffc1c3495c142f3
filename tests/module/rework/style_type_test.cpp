// A Word style as an element's type: the name cut safely, the structure types kept, and no
// entry that maps a type to itself.
#include <gtest/gtest.h>

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/style_type_name.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework/reworked_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using namespace rework_test;
using vlmx::CallHost;

// The sizes are chosen so that the limit falls inside a character. The one-byte letters end at
// byte 46 and the two-byte ones at byte 86, so the euro signs start at bytes 86, 89, 92, 95 and
// 98. Byte 91 lies in the second sign, which leaves 86 + 3 = 89 bytes.
TEST(StyleType, CutsALongNameAtACharacterBoundary) {
  std::u16string name(46, u'a');
  name += std::u16string(20, u'\u00e9');  // two bytes each: 46 + 40 = 86 bytes
  name += std::u16string(5, u'\u20ac');   // three bytes each: 101 bytes in all
  // A limit of 0 stands for no limit: all 101 bytes come back.
  EXPECT_EQ(vlmx::StyleTypeName(name, 0).size(), 101u);
  const std::string cut = vlmx::StyleTypeName(name, 91);
  EXPECT_EQ(cut.size(), 89u) << "the euro sign that byte 91 falls in is left out whole";
  // Offset 86 is where the euro signs begin. Comparing everything after it with one encoded sign
  // shows that no lone lead byte of the next sign was left behind.
  EXPECT_EQ(cut.substr(86), "\xe2\x82\xac");
  EXPECT_EQ(vlmx::StyleTypeName(u"Body Text", 91), "Body Text");
}

class StyleTypeOnElements : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can use the context and
  // the PDF without checking the conversion again.
  void SetUp() override { ASSERT_TRUE(conversion_.Convert(DocxBuilder().Paragraph("x").Bytes())); }
  pdf::Element NewElement(const char* type) {
    pdf::Element element;
    CallHost(pdf::StructWrite::CreateElement, conversion_.Pdf(), &element, vlmx::MakeAtom(type), 0);
    return element;
  }
  std::string TypeName(pdf::Element element) {
    return vlmx::AtomText(CallHost(pdf::StructRead::Type, element));
  }
  pdf::Atom Role(const char* type) {
    return CallHost(pdf::StructRead::RoleMapLookup, conversion_.Context().m_roleMap, vlmx::MakeAtom(type));
  }

  ReworkedConversion conversion_;
  // Declared after the conversion, so it is destroyed first, while the conversion still exists.
  vlmx::HostFrame frame_;
};

TEST_F(StyleTypeOnElements, KeepsTheTypesThatAreStructure) {
  for (const char* type : {"L", "LBody", "Table"}) {
    const pdf::Element element = NewElement(type);
    vlmx::TypeElementByStyle(conversion_.Context(), element, u"Body Text");
    EXPECT_EQ(TypeName(element), type);
  }
  EXPECT_EQ(Role("Body Text"), pdf::kInvalidAtom) << "no role map entry for a type not given";
}

// The three cases share one role map, so each uses a type name of its own. Otherwise an entry from
// one case could hide the result of another.
TEST_F(StyleTypeOnElements, MapsANewTypeToTheFormerRoleButNeverToItself) {
  const pdf::Element paragraph = NewElement("P");
  vlmx::TypeElementByStyle(conversion_.Context(), paragraph, u"Quote Text");
  EXPECT_EQ(TypeName(paragraph), "Quote Text");
  // The style name is the key and the former type the value, so a reader that doesn't know "Quote
  // Text" still finds P.
  EXPECT_EQ(Role("Quote Text"), vlmx::GetPAtom());

  const pdf::Element heading = NewElement("H1");
  vlmx::TypeElementByStyle(conversion_.Context(), heading, u"H1");
  EXPECT_EQ(TypeName(heading), "H1");
  EXPECT_EQ(Role("H1"), pdf::kInvalidAtom) << "a style named like the type maps nothing";

  // Set only now, so the two cases above run with the setting that the conversion left. With it
  // on, the name is limited: 100 letters come back as 91.
  vlmx::g_pConversionContext->settings.conformance = 1;
  const pdf::Element archived = NewElement("P");
  vlmx::TypeElementByStyle(conversion_.Context(), archived, std::u16string(100, u'n'));
  EXPECT_EQ(TypeName(archived), std::string(91, 'n'));
  // Giving a new type must change only the structure type. The dictionary's own Type entry still
  // has to say StructElem.
  const pdf::Object type = CallHost(pdf::PdfObj::DictGetByKey, archived, "Type");
  EXPECT_EQ(CallHost(pdf::PdfObj::NameAtom, type), vlmx::MakeAtom("StructElem"));
}

TEST_F(StyleTypeOnElements, AStyleNamedLikeAStandardTypeKeepsTheElementsType) {
  for (const char16_t* style : {u"Caption", u"Note", u"Reference"}) {
    const pdf::Element paragraph = NewElement("P");
    vlmx::TypeElementByStyle(conversion_.Context(), paragraph, style);
    EXPECT_EQ(TypeName(paragraph), "P");
    // Copies each UTF-16 unit into one char, which is exact only because these names are plain
    // ASCII.
    const std::string type(style, style + std::char_traits<char16_t>::length(style));
    EXPECT_EQ(Role(type.c_str()), pdf::kInvalidAtom) << type << " is standard and may not be remapped";
  }
}

}  // namespace
