// A whole conversion with the dynamic view: the internal link and the outline items of a built
// document name their target headings as structure destinations after the structure pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/rework_steps/link_destinations.h"
#include "module/tagging/rework_steps/structured_destination_builder.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/rework_links/dynamic_conversion.h"

namespace {

using links_test::DynamicConversion;
using standins::document::build::Bookmarked;
using standins::document::build::DocxBuilder;
using standins::document::build::Field;
using standins::document::build::PageBreak;

std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  return output;
}

/// The type of the element that an action's structure destination names, with its first kid's
/// type when it has one (so that "H1" and the paragraph it stands for can be told apart); empty
/// when the action has none.
std::string StructureTargetType(pdf::Action action) {
  const pdf::Object dictionary = vlmx::CallHost(pdf::DocModel::ActionDictionary, action);
  if (!vlmx::CallHost(pdf::PdfObj::DictHas, dictionary, vlmx::MakeAtom("SD"))) return "";
  const pdf::Object target = vlmx::CallHost(pdf::PdfObj::DictGet, dictionary, vlmx::MakeAtom("SD"));
  const pdf::Element element(vlmx::CallHost(pdf::PdfObj::ArrayGet, target, 0).Value());
  return vlmx::AtomText(vlmx::CallHost(pdf::StructRead::Type, element));
}

/// The structure targets of the GoTo links of a page, in annotation order.
std::string LinkTargets(pdf::Document document, int32_t pageIndex) {
  const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, document, pageIndex);
  std::string targets;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::DocModel::AnnotationCount, page); ++i) {
    const pdf::Annotation annotation = vlmx::CallHost(pdf::DocModel::AnnotationAt, page, i);
    if (vlmx::CallHost(pdf::DocModel::AnnotationSubtype, annotation) != vlmx::GetLinkAtom()) continue;
    targets += "[" + StructureTargetType(vlmx::CallHost(pdf::DocModel::AnnotationAction, annotation)) + "]";
  }
  vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  return targets;
}

/// The structure targets of the top-level outline items, in order.
std::string OutlineTargets(pdf::Document document) {
  std::string targets;
  const pdf::Bookmark root = vlmx::CallHost(pdf::DocModel::BookmarkRoot, document);
  for (pdf::Bookmark item = vlmx::CallHost(pdf::DocModel::FirstChildBookmark, root); !item.IsNone();
       item = vlmx::CallHost(pdf::DocModel::NextBookmark, item)) {
    if (vlmx::CallHost(pdf::PdfObj::Type, pdf::Object(item.Value())) == pdf::ObjectType::Null) break;
    targets += "[" + StructureTargetType(vlmx::CallHost(pdf::DocModel::BookmarkAction, item)) + "]";
  }
  return targets;
}

TEST(ConversionDestinations, TheInternalLinkAndTheOutlineItemsNameTheirHeadings) {
  DynamicConversion conversion;
  ASSERT_TRUE(
      conversion.Convert(DocxBuilder()
                             .Heading(1, Bookmarked("intro", "Introduction"))
                             .Paragraph("Body text of the first part.")
                             .Paragraph("See ", Field(" HYPERLINK \\l \"later\" ", "the later part"), ".")
                             .Paragraph(PageBreak())
                             .Heading(1, Bookmarked("later", "Later part"))
                             .Paragraph("More body text.")
                             .Bytes()));
  const com::ErrorRecorder errors;
  ASSERT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  vlmx::StructuredDestinationBuilder* builder = vlmx::StructuredDestinationBuilderOf(conversion.Context());
  ASSERT_NE(builder, nullptr) << "the structure pass hands the styler a builder";
  vlmx::AddStructuredDestinations(builder);
  {
    vlmx::HostFrame frame;
    EXPECT_EQ(LinkTargets(conversion.Pdf(), 0), "[H1]");
    EXPECT_EQ(OutlineTargets(conversion.Pdf()), "[H1][H1]");
  }
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  const std::string check = RunCommand("qpdf --check '" + conversion.Save() + "'");
  EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
}

}  // namespace
