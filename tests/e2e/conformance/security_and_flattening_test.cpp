// What the command line does where a claim or a password meets the system: a password in FIPS
// mode is refused with its reason and writes nothing, and a PDF/A-1 copy of a half-transparent
// picture or shape over text keeps no transparency yet looks like the file that keeps it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/conformance/vellumix_run.h"
#include "tests/support/half_transparent_shape.h"

namespace conformance {
namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;

constexpr char kFipsRegistry[] =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Orvel\\Orvel Pendrix\\QX\\ZTGeneral]\n\"bFIPSMode\"=dword:00000001\n";
/// The mean difference of a channel (0-255), where two renders of one page differ, that they may show:
/// the flattened picture's edges fall on other pixels.
constexpr double kMeanTolerance = 8.0;
/// The share of the original's ink that a render may gain or lose.
constexpr double kInkTolerance = 0.03;

/// Two renders of a page: the mean channel difference where they differ, and each one's ink.
struct RenderComparison {
  double mean = -1;
  int originalInk = -1;
  int ink = -1;
};

/// Lists each image of the first page: "smask" when it has a soft mask, else "opaque".
constexpr char kImagesScript[] =
    "for name, image in pdf.pages[0].images.items():\n"
    "  print('smask' if '/SMask' in image else 'opaque')\n";

/// Each graphics state of the first page ("gs /GS1 ca 0.5 CA 1"), the painting operators of its
/// content in order, and its images.
constexpr char kPaintScript[] =
    "page = pdf.pages[0]\n"
    "for name, state in page.Resources.get('/ExtGState', {}).items():\n"
    "  print('gs', name, 'ca', float(state.get('/ca', 1)), 'CA', float(state.get('/CA', 1)))\n"
    "ops = [str(op) for _, op in pikepdf.parse_content_stream(page)]\n"
    "print('ops', ' '.join(op for op in ops if op in ('gs', 'f', 'S', 'Do')))\n"
    "print('images', len(page.images))\n";

class CommandLineConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vlmx-claims-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Write(const std::string& name, const std::string& bytes) const {
    const fs::path file = folder_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  CommandResult Convert(const fs::path& source, const fs::path& pdf, const std::string& options,
                        const std::string& environment = "") const {
    return Shell(environment + " " + Quoted(VellumixBinary()) + " convert " + Quoted(source.string()) +
                 " -o " + Quoted(pdf.string()) + " " + options);
  }
  std::string Script(const std::string& name) const {
    return "/usr/bin/python3 " + Quoted(std::string(VLMX_SOURCE_DIR) + "/tests/e2e/conformance/" + name);
  }

  /// The package of a half-transparent red picture laid over five lines of text, and a second page.
  fs::path VeiledText() const {
    build::DocxBuilder document;
    document.Paragraph(build::FloatingPicture("A red veil"), "The veil lies over this line of text.");
    for (int line = 0; line < 4; ++line) document.Paragraph("More text that the veil covers, line by line.");
    // A second page shares the pages' resources but draws no picture.
    document.SectionBreak().Paragraph("A page without the veil.");
    const fs::path built = Write("built.docx", document.Bytes());
    const fs::path source = folder_ / "veil.docx";
    const CommandResult veiled =
        Shell(Script("overlay_picture.py") + " " + Quoted(built.string()) + " " + Quoted(source.string()));
    EXPECT_EQ(veiled.status, 0) << veiled.output;
    return source;
  }
  /// The package of a half-transparent shape laid over five lines of text.
  fs::path VeiledByShape() const {
    build::DocxBuilder document;
    document.Paragraph(build::RawInline(test_support::HalfTransparentVeil(true)),
                       "The veil lies over this line of text.");
    for (int line = 0; line < 4; ++line) document.Paragraph("More text that the veil covers, line by line.");
    return Write("shape.docx", document.Bytes());
  }
  /// Converts the half-transparent shape over text with `route` into original.pdf, and as
  /// PDF/A-1b into archived.pdf.
  void ConvertVeiledShapeToPdfA1(const std::string& route) const {
    const fs::path source = VeiledByShape();
    ASSERT_EQ(Convert(source, folder_ / "original.pdf", route).status, 0);
    const CommandResult archived = Convert(source, folder_ / "archived.pdf", route + " --pdfa 1b");
    ASSERT_EQ(archived.status, 0) << archived.output;
  }
  /// archived.pdf keeps the PDF/A rules, the text under the shape and the original's look.
  void ExpectTheArchivedCopyKeepsTheRulesTextAndLook() const {
    const std::string archived = (folder_ / "archived.pdf").string();
    const CommandResult checked = Shell(Script("check_conformance.py") + " " + Quoted(archived));
    EXPECT_EQ(checked.status, 0) << checked.output;
    const CommandResult text = Shell("pdftotext " + Quoted(archived) + " -");
    EXPECT_NE(text.output.find("The veil lies over this line of text."), std::string::npos) << text.output;
    const RenderComparison comparison = CompareWithOriginal("archived");
    ASSERT_GT(comparison.originalInk, 0);
    EXPECT_GE(comparison.mean, 0);
    EXPECT_LE(comparison.mean, kMeanTolerance);
    EXPECT_NEAR(comparison.ink, comparison.originalInk, comparison.originalInk * kInkTolerance);
  }
  /// Renders `name`.pdf of the folder and compares it with the render of original.pdf.
  RenderComparison CompareWithOriginal(const std::string& name) const {
    for (const std::string& pdf : {std::string("original"), name}) {
      EXPECT_EQ(Shell("pdftoppm -r 60 -png -singlefile " + Quoted((folder_ / (pdf + ".pdf")).string()) + " " +
                      Quoted((folder_ / pdf).string()))
                    .status,
                0);
    }
    RenderComparison comparison;
    std::istringstream(Shell(Script("render_difference.py") + " " +
                             Quoted((folder_ / "original.png").string()) + " " +
                             Quoted((folder_ / (name + ".png")).string()))
                           .output) >>
        comparison.mean >> comparison.originalInk >> comparison.ink;
    return comparison;
  }
  static bool CanRender() { return HasPikepdf() && Shell("/usr/bin/python3 -c 'import PIL'").status == 0; }

  fs::path folder_;
};

TEST_F(CommandLineConformance, APasswordInFipsModeIsRefusedWithItsReasonAndWritesNoPdf) {
  const fs::path source = Write("letter.docx", build::DocxBuilder().Paragraph("Dear reader").Bytes());
  const fs::path password = Write("password.txt", "tulip-7\n");
  Write("config/vellumix/settings.reg", kFipsRegistry);
  const std::string fips = "XDG_CONFIG_HOME=" + Quoted((folder_ / "config").string());

  const CommandResult refused =
      Convert(source, folder_ / "secured.pdf", "--open-password-file " + Quoted(password.string()), fips);
  EXPECT_EQ(refused.status, 1) << refused.output;
  EXPECT_NE(refused.output.find("Password security is not available while FIPS mode is on."),
            std::string::npos)
      << refused.output;
  EXPECT_FALSE(fs::exists(folder_ / "secured.pdf"));

  const CommandResult plain = Convert(source, folder_ / "plain.pdf", "", fips);
  EXPECT_EQ(plain.status, 0) << plain.output;
  EXPECT_TRUE(fs::exists(folder_ / "plain.pdf"));
}

TEST_F(CommandLineConformance, PdfA1KeepsNoTransparencyAndRendersLikeTheOriginal) {
  if (!CanRender()) GTEST_SKIP() << "pikepdf, lxml or PIL is missing";
  const fs::path source = VeiledText();
  ASSERT_EQ(Convert(source, folder_ / "original.pdf", "").status, 0);
  const CommandResult archived = Convert(source, folder_ / "archived.pdf", "--pdfa 1b");
  ASSERT_EQ(archived.status, 0) << archived.output;

  EXPECT_NE(Python((folder_ / "original.pdf").string(), kImagesScript).output.find("smask"),
            std::string::npos)
      << "without PDF/A the picture keeps its soft mask";
  EXPECT_EQ(Python((folder_ / "archived.pdf").string(), kImagesScript).output.find("smask"),
            std::string::npos);
  const CommandResult checked =
      Shell(Script("check_conformance.py") + " " + Quoted((folder_ / "archived.pdf").string()));
  EXPECT_EQ(checked.status, 0) << checked.output;
  const RenderComparison comparison = CompareWithOriginal("archived");
  EXPECT_GE(comparison.mean, 0);
  EXPECT_LE(comparison.mean, kMeanTolerance);
}

// The text that lies under the picture and is drawn before it must still show through it: the
// picture keeps its soft mask until the flattening composites it with what lies beneath.
TEST_F(CommandLineConformance, PdfA1ShowsTheTextUnderAHalfTransparentPicture) {
  if (!CanRender()) GTEST_SKIP() << "pikepdf, lxml or PIL is missing";
  const fs::path source = VeiledText();
  ASSERT_EQ(Convert(source, folder_ / "original.pdf", "").status, 0);
  ASSERT_EQ(Convert(source, folder_ / "archived.pdf", "--pdfa 1b").status, 0);
  const RenderComparison comparison = CompareWithOriginal("archived");
  ASSERT_GT(comparison.originalInk, 0);
  EXPECT_NEAR(comparison.ink, comparison.originalInk, comparison.originalInk * kInkTolerance);
}

TEST_F(CommandLineConformance, WithoutPdfAAHalfTransparentShapeStaysAVectorWithItsOpacity) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  const fs::path source = VeiledByShape();
  const CommandResult converted = Convert(source, folder_ / "original.pdf", "");
  ASSERT_EQ(converted.status, 0) << converted.output;
  // The fill paints through a state of /ca 0.5, the outline through one of /CA 0.4; no image.
  EXPECT_EQ(Python((folder_ / "original.pdf").string(), kPaintScript).output,
            "gs /GS1 ca 0.5 CA 1.0\n"
            "gs /GS2 ca 1.0 CA 0.4\n"
            "ops gs f gs S\n"
            "images 0\n");
}

TEST_F(CommandLineConformance, PdfA1FlattensAHalfTransparentShapeAndKeepsTheTextUnderIt) {
  if (!CanRender()) GTEST_SKIP() << "pikepdf, lxml or PIL is missing";
  ConvertVeiledShapeToPdfA1("");
  if (HasFatalFailure()) return;
  // The fill and the outline are opaque images of what they showed; no graphics state is left.
  EXPECT_EQ(Python((folder_ / "archived.pdf").string(), kPaintScript).output, "ops Do Do\nimages 2\n");
  ExpectTheArchivedCopyKeepsTheRulesTextAndLook();
}

TEST_F(CommandLineConformance, APrintedPdfA1FlattensAHalfTransparentShapeAndKeepsTheTextUnderIt) {
  if (!CanRender()) GTEST_SKIP() << "pikepdf, lxml or PIL is missing";
  ConvertVeiledShapeToPdfA1("--route print");
  if (HasFatalFailure()) return;
  ExpectTheArchivedCopyKeepsTheRulesTextAndLook();
}

}  // namespace
}  // namespace conformance
