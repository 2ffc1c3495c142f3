// The table styles of a whole conversion come through Word's filtered-HTML export, which is
// removed again at its end: the cells keep their shading and spans, no HTML file or folder of its
// pictures stays behind, and Word's document has the shapes that the export took out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "module/include/last_error.h"
#include "platform/com/value_conversion.h"
#include "platform/win/paths.h"
#include "platform/win/temp_folder.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"
#include "tests/support/spanning_table.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;
namespace fs = std::filesystem;

using test_support::SpanningTable;

/// What is left in the temporary folder that the export writes into, one name a line.
std::string TemporaryFiles() {
  const std::optional<std::string> folder = win::ToNativePath(win::GetTempPathW());
  std::string names;
  if (!folder || !fs::exists(*folder)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(*folder))
    names += entry.path().filename().string() + "\n";
  return names;
}

int32_t CountOf(const com::Dispatch& collection) { return collection.Get<int32_t>(u"Count"); }

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(TablesHtml, AWholeConversionStylesTheCellsAndLeavesNoHtmlBehind) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  TaggedRoute route;
  const std::string docx = build::DocxBuilder()
                               .Header("Tables")
                               .Paragraph("A picture: ", build::Picture("logo"))
                               .Paragraph("A text box: ", build::TextBox("boxed"))
                               .RawBlock(SpanningTable())
                               .Paragraph("After the table")
                               .Bytes();
  int32_t openDocuments = -1;
  RouteOptions options;
  options.afterConversion = [&](const com::Dispatch& word) {
    openDocuments = CountOf(com::Dispatch(word.Get<com::Ptr<com::IDispatch>>(u"Documents")));
  };
  ASSERT_EQ(route.Convert(docx, options), vlmx::last_error::Success);

  // Word's default table look makes the first row and column heading cells.
  EXPECT_EQ(Python(route.Pdf(),
                   "def walk(node):\n"
                   "  if node.get('/S') == '/TH':\n"
                   "    attributes = node.get('/A')\n"
                   "    if isinstance(attributes, pikepdf.Dictionary): attributes = [attributes]\n"
                   "    for a in attributes or []:\n"
                   "      if a.get('/O') == '/CSS-3.00':\n"
                   "        print(a.get('/background-color'), a.get('/ColSpan'))\n"
                   "  kids = node.get('/K')\n"
                   "  if isinstance(kids, pikepdf.Dictionary): kids = [kids]\n"
                   "  if isinstance(kids, pikepdf.Array):\n"
                   "    for kid in kids:\n"
                   "      if isinstance(kid, pikepdf.Dictionary): walk(kid)\n"
                   "walk(pdf.Root.StructTreeRoot)\n")
                .output,
            "#D9D9D9 2\nNone None\n");
  EXPECT_THAT(TemporaryFiles(), ::testing::Not(::testing::HasSubstr("vlmx_tables"))) << TemporaryFiles();
  // The command line's request closes its document unsaved: the file keeps every shape that the
  // export took out of the open document, and no document stays open under the HTML file's name.
  EXPECT_EQ(openDocuments, 0);
  EXPECT_EQ(FileBytes(route.Folder() + "/document-1.docx"), docx) << "the document was saved over";
}

}  // namespace
}  // namespace tagged_route
