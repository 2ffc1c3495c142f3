// The watermark split from the header artifact while the engine's pages are tagged, and the
// "Header", "Footer" and "Watermark" elements of the dynamic view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework_shapes/scanned_conversion.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace standins::document::build;
using namespace shapes_test;

// Passed as the client id both when the page content is acquired and when it is released, so that
// the two calls pair up.
constexpr pdf::ContentClientId kReader = 0x52454144;

/// A text watermark in the header, printed as one path per non-blank character.
Fragment TextWatermark(const std::string& text) {
  return RawInline(
      "<w:r><w:pict><v:shape id=\"PowerPlusWaterMarkObject1\" fillcolor=\"silver\" "
      "style=\"position:absolute;width:400pt;height:100pt;rotation:315;z-index:-1\">"
      "<v:textpath style=\"font-family:&quot;Calibri&quot;\" string=\"" +
      text + "\"/></v:shape></w:pict></w:r><w:r><w:t>Header</w:t></w:r>");
}

// One letter per object turns the content of a container into a short string that a test can
// compare: five paths read "ppppp". A kind without a letter becomes '?', so an unexpected object
// changes the string instead of dropping out of it.
char KindLetter(pdf::ContentKind kind) {
  switch (kind) {
    case pdf::ContentKind::Text:
      return 't';
    case pdf::ContentKind::Path:
      return 'p';
    case pdf::ContentKind::Image:
      return 'i';
    case pdf::ContentKind::Container:
      return 'c';
    default:
      return '?';
  }
}

// Reads the subtype from the container's property dictionary. Missing properties and a subtype
// that is not a name both give an empty string, which the caller takes as a sign to skip the
// container. The type is tested before the name atom is read.
std::string SubtypeOf(pdf::ContentObject container) {
  pdf::Object properties;
  if (!vlmx::CallHost(pdf::PageEditRead::ContainerProperties, container, &properties, 0)) return "";
  const pdf::Object subtype = vlmx::CallHost(pdf::PdfObj::DictGet, properties, vlmx::GetSubtypeAtom());
  if (vlmx::CallHost(pdf::PdfObj::Type, subtype) != pdf::ObjectType::Name) return "";
  return vlmx::AtomText(vlmx::CallHost(pdf::PdfObj::NameAtom, subtype));
}

/// The artifacts of the first page in content order: their subtype and the kinds they hold.
std::string ArtifactsOfFirstPage(pdf::Document document) {
  vlmx::HostFrame frame;
  const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, document, 0);
  const pdf::Content content = vlmx::CallHost(pdf::PageEditContent::Acquire, page, kReader, 0);
  std::string layout;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::PageEditRead::ObjectCount, content); ++i) {
    const pdf::ContentObject object = vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, i);
    if (vlmx::CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Container) continue;
    // Containers with another tag, such as that of the body text, are passed over, and so are
    // artifacts without a subtype.
    if (vlmx::CallHost(pdf::PageEditRead::ContainerTag, object) != vlmx::GetArtifactAtom()) continue;
    const std::string subtype = SubtypeOf(object);
    if (subtype.empty()) continue;
    const pdf::Content inner = vlmx::CallHost(pdf::PageEditRead::ContainerContent, object);
    // An artifact with one text object adds "Header:t " to the result. The blank follows the last
    // artifact too, so expected strings end in one.
    layout += subtype + ":";
    for (int32_t j = 0; j < vlmx::CallHost(pdf::PageEditRead::ObjectCount, inner); ++j)
      layout += KindLetter(
          vlmx::CallHost(pdf::PageEditRead::Kind, vlmx::CallHost(pdf::PageEditRead::ObjectAt, inner, j)));
    layout += " ";
  }
  // The content goes back before the page it came from. The loop above only uses continue, so
  // these two calls are reached; a return added there would skip them.
  vlmx::CallHost(pdf::PageEditContent::Release, page, kReader, 0);
  vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  return layout;
}

TEST(PaginationArtifacts, ATextWatermarkLeavesTheHeaderForAnArtifactOfItsOwnBeforeIt) {
  ScannedConversion conversion;
  ASSERT_TRUE(conversion.Convert(
      DocxBuilder().Header(TextWatermark("DRAFT  C\tOPY")).Footer("page foot").Paragraph("body").Bytes()));
  ASSERT_EQ(conversion.Context().m_watermarkKind, vlmx::WatermarkKind::Text);
  // The string has twelve characters: two blanks and a tab among them leave nine to print. The
  // same nine appear below as nine paths.
  EXPECT_EQ(conversion.Context().m_watermarkValues[0], 9u);
  // The watermark is written in the header part, yet it comes first as an artifact of its own, and
  // the header keeps just its one text object.
  EXPECT_EQ(ArtifactsOfFirstPage(conversion.Pdf()), "Watermark:ppppppppp Header:t Footer:t ");
  EXPECT_EQ(conversion.Find("Watermark"), pdf::Element()) << "no element without the dynamic view";
}

TEST(PaginationArtifacts, OnTheDynamicViewTheWatermarkHeaderAndFooterGetElements) {
  ScannedConversion conversion;
  ASSERT_TRUE(conversion.Convert(
      DocxBuilder().Header(TextWatermark("DRAFT")).Footer("page foot").Paragraph("body").Bytes(),
      {.dynamicView = true}));
  EXPECT_EQ(ArtifactsOfFirstPage(conversion.Pdf()), "Watermark:ppppp Header:t Footer:t ");
  // The two leading blanks show that the element lies below the top level; a deeper one would
  // match as well.
  EXPECT_THAT(conversion.Tree(), HasSubstr("  Watermark\n"));
  ASSERT_EQ(vlmx::g_mapHeaderElements.size(), 1u);
  // at() throws when the key is absent, so this checks the key 0 as well as the element stored
  // under it.
  EXPECT_NE(vlmx::g_mapHeaderElements.at(0), pdf::Element());
  EXPECT_NE(vlmx::g_mapFooterElements.at(0), pdf::Element());
  EXPECT_EQ(conversion.CreateStructure(), 0);
  EXPECT_THAT(conversion.Tree(), HasSubstr("  Watermark\n")) << "the structure pass leaves it";
}

}  // namespace
