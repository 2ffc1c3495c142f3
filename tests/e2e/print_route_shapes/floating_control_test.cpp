// A 3D model in a floating frame on the print route: Word's control stand-in inserts it in line,
// and the file is then given the absolute position that a floating control has in its frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "module/include/exports.h"
#include "platform/win/paths.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/package/zip_archive.h"
#include "standins/document/package/zip_writer.h"
#include "standins/services/three_d/three_d_support.h"
#include "standins/word/controls/three_d_object.h"
#include "standins/word/install.h"
#include "tests/e2e/print_route_shapes/print_route_fixture.h"

namespace print_route_test {
namespace {

namespace build = standins::document::build;

/// Where the control's frame goes when it floats.
constexpr char kInLineFrame[] = "style=\"width:";
constexpr char kFloatingFrame[] = "style=\"position:absolute;margin-left:72pt;margin-top:30pt;width:";

std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

/// The package with the first `from` in `part` replaced by `to`; the same package when there is none.
std::string PatchedPart(const std::string& docx, const std::string& part, const std::string& from,
                        const std::string& to) {
  standins::document::ZipArchive archive(docx);
  standins::document::ZipWriter writer;
  for (const std::string& name : archive.Names()) {
    std::string bytes = archive.Read(name).value_or(std::string());
    const size_t at = name == part ? bytes.find(from) : std::string::npos;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    writer.Add(name, std::move(bytes));
  }
  return writer.Finish();
}

class FloatingControlTest : public PrintRouteTest {
 protected:
  /// A document of two paragraphs with the 3D control holding `model` at the start of the first.
  std::string DocumentWithModel(const std::string& model) {
    const std::string plain = Folder() + "/plain.docx", saved = Folder() + "/with-model.docx";
    const std::string modelFile = Folder() + "/part.u3d";
    std::ofstream(plain, std::ios::binary)
        << build::DocxBuilder().Paragraph("A model.").Paragraph("After.").Bytes();
    std::ofstream(modelFile, std::ios::binary) << model;
    word::Application word(standins::word::NewApplication());
    word::Document document = word.Documents().Open(win::FromNativePath(plain));
    document.Range(0, 0).Select();
    standins::word::OfferModelFile(win::FromNativePath(modelFile));
    VellumixAdd3DOfficeInsert(word.Raw());
    standins::word::OfferModelFile(u"");
    document.Call(u"SaveAs2", win::FromNativePath(saved));
    document.Close(word::WdSaveOptions::DoNotSave);
    return Bytes(saved);
  }
};

TEST_F(FloatingControlTest, AFloatingModelBecomesA3DAnnotationWithItsContent) {
  ASSERT_TRUE(standins::services::InstallThreeDSupport());
  const std::string model("U3D\0model bytes", 15);
  const std::string inLine = DocumentWithModel(model);
  std::string floating = PatchedPart(inLine, "word/document.xml", kInLineFrame, kFloatingFrame);
  const std::string body = standins::document::ZipArchive(floating).Read("word/document.xml").value_or("");
  ASSERT_NE(body.find("position:absolute"), std::string::npos) << body;
  ASSERT_TRUE(Convert(floating));
  EXPECT_EQ(AnnotationTypes(), std::vector<std::string>{"/3D"});
  EXPECT_EQ(ThreeDContents(), std::vector<std::string>{model});
  // The shape's figure follows the paragraphs, in the box of its frame (72 points right of the
  // column's start, 30 below the paragraph's top), and holds the annotation's element.
  EXPECT_EQ(StructText(),
            "Sect\n"
            "  P (block)\n    \"A model.\"\n"
            "  P (block)\n    \"After.\"\n"
            "  Figure:\n"
            "     /BBox [143.25 581.25 288.75 690.75]\n"
            "     /EndIndent 251.25\n"
            "     /Placement /Block\n"
            "     /StartIndent 71.25\n"
            "    Annot (inline)\n"
            "      Object 9 0\n");
}

}  // namespace
}  // namespace print_route_test
