// Form fields through `vellumix convert --route print`: the printer puts their widgets on the
// pages, and each one gets a "Form" element that refers to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/command_line_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// A legacy form field of the given field data and field code.
build::Fragment FormField(const std::string& name, const std::string& data, const std::string& code) {
  return build::RawInline("<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"" + name +
                          "\"/><w:enabled/>" + data +
                          "</w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space=\"preserve\"> " + code +
                          " </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                          "<w:r><w:t>Jane</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
}

/// Per widget: its field's kind, and the type of the element its /StructParent leads to.
constexpr const char* kWidgetOwners = R"(
import pikepdf, sys
pdf = pikepdf.open(sys.argv[1])
nums = pdf.Root.StructTreeRoot.ParentTree.Nums
owners = {int(nums[i]): nums[i + 1] for i in range(0, len(nums), 2)}
for page in pdf.pages:
  for a in page.get('/Annots', []):
    if a.Subtype != '/Widget': continue
    owner = owners.get(int(a.StructParent)) if '/StructParent' in a else None
    print(str(a.get('/FT', a.get('/Parent', {}).get('/FT'))), str(owner.S) if owner is not None else 'none')
)";

TEST(PrintRouteWidgets, EachWidgetLiesInAFormElement) {
  if (RunShell("/usr/bin/python3 -c 'import pikepdf'").status != 0)
    GTEST_SKIP() << "pikepdf is not installed";
  const test_support::ScratchFolder folder("vlmx-print-widgets");
  test_support::WriteFile(folder / "owners.py", kWidgetOwners);
  test_support::WriteFile(
      folder / "form.docx",
      build::DocxBuilder()
          .Paragraph("Name: ", FormField("Name", "<w:textInput/>", "FORMTEXT"))
          .Paragraph(FormField("Agree", "<w:checkBox><w:sizeAuto/><w:default w:val=\"0\"/></w:checkBox>",
                               "FORMCHECKBOX"),
                     " I agree.")
          .Bytes());
  const std::string pdf = (folder / "form.pdf").string();
  const RunResult run = test_support::RunConvert(folder / "form.docx", pdf, "--route print --pdfua");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(
      RunShell("/usr/bin/python3 " + Quoted((folder / "owners.py").string()) + " " + Quoted(pdf)).output,
      "/Tx /Form\n/Btn /Form\n");
}

}  // namespace
