// Flattening transparent page content: what the page shows stays, its transparency goes.
#include <gtest/gtest.h>

#include <cstdio>

#include "module/workflow/flatten_page_transparency.h"
#include "tests/module/flatten/flatten_fixture.h"

namespace flatten_test {
namespace {

using vlmx::FlattenSettings;

// /ca applies to fills and /CA to strokes. Content streams select the state by the name /Half.
constexpr char kHalfOpaque[] = "/ExtGState << /Half << /ca 0.5 /CA 0.5 >> >>";

// Both pairs give black text and a red square, once in RGB and once in CMYK, so a page can be
// drawn in the space of its group.
constexpr char kRgbInks[] = "0 0 0 rg|1 0 0 rg";
constexpr char kCmykInks[] = "0 0 0 1 k|0 1 1 0 k";

/// Black text under a half-transparent red square; `inks` are the text's and the square's fill
/// operators, split by a bar.
SamplePage TextUnderHalfRedSquare(const std::string& pageEntries = "", const std::string& inks = kRgbInks) {
  // The inks must contain a bar. In "0 0 0 rg|1 0 0 rg" it is at index 8, which gives "0 0 0 rg"
  // for the text and "1 0 0 rg" for the square.
  const std::string text = inks.substr(0, inks.find('|'));
  const std::string square = inks.substr(inks.find('|') + 1);
  return {"BT " + text + " /F1 36 Tf 40 90 Td (Flatten) Tj ET\n" + "q /Half gs " + square +
              " 60 60 120 80 re f Q",
          kHalfOpaque, pageEntries, ""};
}

// The group goes into the page dictionary and sets the blending space; the model is the one Render
// compares in, so the two have to match. An empty group leaves the page without one.
struct SpaceCase {
  const char* name;
  const char* group;
  const char* inks;
  const char* model;
};

TEST_F(FlattenTest, TransparentFillBecomesAnImageThatLooksTheSame) {
  const SpaceCase cases[] = {
      {"rgb", "", kRgbInks, "rgb"},
      {"grey", "/Group << /S /Transparency /CS /DeviceGray >>", kRgbInks, "grey"},
      {"cmyk", "/Group << /S /Transparency /CS /DeviceCMYK >>", kCmykInks, "cmyk"},
  };
  for (const SpaceCase& c : cases) {
    const auto source = WritePdf(c.name, TextUnderHalfRedSquare(c.group, c.inks));
    // Without this check a sample that never had transparency would pass the later test for its
    // absence.
    ASSERT_TRUE(UsesTransparency(source)) << c.name;
    int32_t result = 0;
    const auto flat = Flatten(source, nullptr, &result);
    EXPECT_EQ(result, vlmx::kFlattenChanged) << c.name;
    EXPECT_FALSE(UsesTransparency(flat)) << c.name;
    EXPECT_LT(MeanDifference(Render(source, c.model), Render(flat, c.model)), 2.0) << c.name;
    // qpdf exits with 0 only when it has neither errors nor warnings, so a damaged but repairable
    // file fails too.
    EXPECT_EQ(RunCommand("qpdf --check '" + flat.string() + "' >/dev/null; echo $?"), "0\n") << c.name;
    const std::string readable = Readable(flat);
    EXPECT_EQ(Count(readable, "/Subtype /Image"), 1) << c.name;
    // In this form qpdf writes a "%% Page" comment for each page, so a second one means that a
    // helper page stayed in the document.
    EXPECT_EQ(Count(readable, "%% Page "), 1) << c.name << ": scratch page left";
  }
}

/// The page's content stream as qpdf writes it.
std::string PageContent(const std::string& readable) {
  // The result runs from the word "stream" up to "endstream". It is empty when the marker is
  // absent, so a caller that compares two results should first check that one is not empty.
  const size_t marker = readable.find("%% Contents for page 1");
  if (marker == std::string::npos) return {};
  const size_t start = readable.find("stream\n", marker);
  return readable.substr(start, readable.find("endstream", start) - start);
}

TEST_F(FlattenTest, PageWithoutTransparencyIsLeftAsItWas) {
  const auto source =
      WritePdf("opaque", {"BT /F1 24 Tf 40 90 Td (Opaque) Tj ET 1 0 0 rg 60 60 50 50 re f", "", "", ""});
  int32_t result = 0;
  const auto flat = Flatten(source, nullptr, &result);
  EXPECT_EQ(result, vlmx::kFlattenChanged);  // no page needed work
  const std::string before = PageContent(Readable(source));
  // Two empty strings would compare equal, so the content must have been found before the
  // comparison means anything.
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(PageContent(Readable(flat)), before);
}

TEST_F(FlattenTest, InvisibleObjectIsRemovedWithoutAnImage) {
  const auto source =
      WritePdf("invisible", {"BT /F1 24 Tf 40 90 Td (Seen) Tj ET q /None gs 0 0 1 rg 60 60 50 50 re f Q",
                             "/ExtGState << /None << /ca 0 /CA 0 >> >>", "", ""});
  int32_t result = 0;
  const auto flat = Flatten(source, nullptr, &result);
  EXPECT_EQ(result, vlmx::kFlattenChanged);
  const std::string readable = Readable(flat);
  EXPECT_EQ(Count(readable, "/Subtype /Image"), 0);
  // The rectangle operator must be gone and the text operator still there: an object with zero
  // opacity is dropped, not turned into an image.
  EXPECT_EQ(Count(PageContent(readable), " re"), 0);
  EXPECT_EQ(Count(PageContent(readable), "Tj"), 1);
  EXPECT_FALSE(UsesTransparency(flat));
}

TEST_F(FlattenTest, LaterImageThatContainsAnEarlierOneRemovesIt) {
  struct Case {
    const char* name;
    const char* second;
    int images;
  };
  // The first square covers 60 to 100 both ways. The second covers 50 to 150 in "contained", so
  // the earlier image is hidden and one is left. An equal area does not count as containing, so
  // both images stay, as they do when the squares lie apart.
  const Case cases[] = {
      {"contained", "50 50 100 100 re f", 1},
      {"equal", "60 60 40 40 re f", 2},
      {"apart", "150 60 40 40 re f", 2},
  };
  for (const Case& c : cases) {
    const std::string content =
        std::string("q /Half gs 1 0 0 rg 60 60 40 40 re f Q q /Half gs 0 0 1 rg ") + c.second + " Q";
    const auto source = WritePdf(c.name, {content, kHalfOpaque, "", ""});
    const auto flat = Flatten(source, nullptr);
    EXPECT_EQ(Count(Readable(flat), "/Subtype /Image"), c.images) << c.name;
    EXPECT_LT(MeanDifference(Render(source), Render(flat)), 2.0) << c.name;
  }
}

TEST_F(FlattenTest, UnusablePageGroupFailsThePassAndLeavesThePage) {
  struct Case {
    const char* name;
    const char* group;
  };
  // The first group is an array where a dictionary is expected, the second lacks the /CS entry
  // that names the blending space. Either one must fail the pass without leaving an image or a
  // scratch page behind.
  const Case cases[] = {
      {"group-not-dictionary", "/Group [/Transparency]"},
      {"group-without-space", "/Group << /S /Transparency >>"},
  };
  for (const Case& c : cases) {
    const auto source = WritePdf(c.name, TextUnderHalfRedSquare(c.group));
    int32_t result = 0;
    const auto flat = Flatten(source, nullptr, &result);
    EXPECT_EQ(result, vlmx::kFlattenFailed) << c.name;
    const std::string readable = Readable(flat);
    EXPECT_EQ(Count(readable, "/Subtype /Image"), 0) << c.name;
    EXPECT_EQ(Count(readable, "%% Page "), 1) << c.name << ": scratch page left";
    EXPECT_TRUE(UsesTransparency(flat)) << c.name;
  }
}

TEST_F(FlattenTest, RotatedPagesGetImagesOverTheSameArea) {
  // Edges only: an image turned or shifted by a pixel would differ along whole sides.
  const std::string content = "0 0 1 rg 40 30 60 120 re f q /Half gs 1 0 0 rg 60 60 120 80 re f Q";
  for (const char* rotation : {"/Rotate 0", "/Rotate 90", "/Rotate 180", "/Rotate 270"}) {
    // Skipping the 8 characters of "/Rotate " leaves the angle, so the file is called "rotated-90"
    // and the name has no slash in it.
    const std::string name = std::string("rotated-") + (rotation + 8);
    const auto source = WritePdf(name, {content, kHalfOpaque, rotation, ""});
    const auto flat = Flatten(source, nullptr);
    EXPECT_FALSE(UsesTransparency(flat)) << rotation;
    EXPECT_LT(MeanDifference(Render(source), Render(flat)), 0.5) << rotation;
  }
}

TEST_F(FlattenTest, TwoColourAreaBecomesAnIndexedFlateImage) {
  FlattenSettings settings;
  settings.values[FlattenSettings::kColourCompression] = 3;  // JPEG 2000 asked, Flate forced
  const auto source =
      WritePdf("two-colours", {"q /Half gs 0 0 0 rg 60 60 40 40 re f Q", kHalfOpaque, "", ""});
  const auto flat = Flatten(source, &settings);
  const std::string readable = Readable(flat);
  EXPECT_EQ(Count(readable, "/Indexed"), 1);
  // The number after the base space is the highest index, so 1 means two entries. The line breaks
  // and indentation are those of qpdf's readable form.
  EXPECT_EQ(Count(readable, "/Indexed\n    /DeviceRGB\n    1\n"), 1) << "two palette entries";
  // The source has Flate streams of its own once qpdf has written it, so only the increase counts
  // as the new image.
  EXPECT_EQ(Count(readable, "/Filter /FlateDecode") - Count(Readable(source), "/Filter /FlateDecode"), 1);
  EXPECT_EQ(Count(readable, "/JPXDecode"), 0);
  EXPECT_LT(MeanDifference(Render(source), Render(flat)), 1.0);
}

/// A 24 by 24 colour gradient as the object numbered 10, its samples in hexadecimal so that the
/// file stays text.
std::string GradientImage() {
  // Red grows with x and green with y in steps of 10, up to 23 * 10 = 230, so each value fits two
  // hex digits; blue stays at 80. The pixel at x 23, y 1 is "e60a80". All 576 pixels differ, more
  // than the 256 entries an 8-bit palette can hold.
  std::string samples;
  char hex[8];
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      std::snprintf(hex, sizeof hex, "%02x%02x80", x * 10, y * 10);
      samples += hex;
    }
  }
  // The closing bracket ends ASCIIHex data and counts in /Length: 576 * 6 + 1 = 3457.
  samples += '>';
  return "10 0 obj << /Type /XObject /Subtype /Image /Width 24 /Height 24 /ColorSpace /DeviceRGB "
         "/BitsPerComponent 8 /Filter /ASCIIHexDecode /Length " +
         std::to_string(samples.size()) + " >> stream\n" + samples + "\nendstream endobj\n";
}

TEST_F(FlattenTest, ManyColourAreasUseTheEncoderOfTheSettings) {
  struct Case {
    const char* name;
    int32_t compression;
    int32_t quality;
    std::vector<std::string> expected;
    double tolerance;
  };
  // Tolerances are wider for the lossy encoders. The two DCT cases also look for the /QFactor that
  // their quality should give, so a setting that is ignored shows up even when the picture looks
  // right.
  const Case cases[] = {
      {"dct", 2, 2, {"/DCTDecode", "/QFactor 0.76"}, 4.0},
      {"dct-best", 1, 4, {"/DCTDecode", "/QFactor 0.15"}, 3.0},
      {"jpx-lossless", 3, 5, {"/JPXDecode"}, 2.0},
      {"jpx", 4, 1, {"/JPXDecode"}, 6.0},
      {"flate", 5, 2, {"/FlateDecode"}, 2.0},
      {"runlength", 8, 2, {"/RunLengthDecode"}, 2.0},
  };
  for (const Case& c : cases) {
    FlattenSettings settings;
    settings.values[FlattenSettings::kColourCompression] = c.compression;
    settings.values[FlattenSettings::kColourQuality] = c.quality;
    // The gradient fills 50 to 250 by 40 to 160 and the white square 70 to 190 by 50 to 140, so
    // the whole transparent area lies over changing colours and cannot become an indexed image.
    const auto source =
        WritePdf(c.name, {"q 200 0 0 120 50 40 cm /G Do Q q /Half gs 1 1 1 rg 70 50 120 90 re f Q",
                          std::string(kHalfOpaque) + " /XObject << /G 10 0 R >>", "", GradientImage()});
    const auto flat = Flatten(source, &settings);
    const std::string before = Readable(source);
    const std::string readable = Readable(flat);
    EXPECT_EQ(Count(readable, "/Indexed"), 0) << c.name;
    // The source may already use the same filter, so the count before flattening is taken off.
    for (const std::string& text : c.expected)
      EXPECT_EQ(Count(readable, text) - Count(before, text), 1) << c.name << ": " << text;
    EXPECT_LT(MeanDifference(Render(source), Render(flat)), c.tolerance) << c.name;
    EXPECT_EQ(RunCommand("qpdf --check '" + flat.string() + "' >/dev/null; echo $?"), "0\n") << c.name;
  }
}

TEST_F(FlattenTest, ProgressAfterEachPageCanCancel) {
  struct Seen {
    double percent = -1;
  } seen;
  FlattenSettings settings;
  settings.progressContext = &seen;
  // Returning 0 asks the pass to stop. The lambda captures nothing and reaches its state through
  // the context pointer.
  settings.progress = [](double percent, void* context) {
    static_cast<Seen*>(context)->percent = percent;
    return int32_t{0};
  };
  int32_t result = 0;
  Flatten(WritePdf("cancelled", TextUnderHalfRedSquare()), &settings, &result);
  EXPECT_EQ(result, vlmx::kFlattenCancelled);
  // The only page is done before the callback runs, so it reports 100; the starting value of -1
  // would show that it was never called.
  EXPECT_DOUBLE_EQ(seen.percent, 100.0);
  // A null document with default settings has no page to work on and gives the same result as a
  // successful pass.
  EXPECT_EQ(vlmx::FlattenPageTransparency(pdf::Document(), nullptr), vlmx::kFlattenChanged);
}

TEST_F(FlattenTest, BackdropInANamedColourSpaceKeepsItsColour) {
  // The blue backdrop gets its colour through the resource name /CS0. If that name were not
  // resolved during flattening, the part under the red square would blend with another colour.
  const auto source =
      WritePdf("named-space", {"/CS0 cs 0 0 1 sc 40 30 100 100 re f q /Half gs 1 0 0 rg 60 60 120 80 re f Q",
                               std::string(kHalfOpaque) + " /ColorSpace << /CS0 /DeviceRGB >>", "", ""});
  const auto flat = Flatten(source, nullptr);
  EXPECT_LT(MeanDifference(Render(source), Render(flat)), 0.5);
}

TEST_F(FlattenTest, CoveredImageTakesItsEmptiedContainerAndElementAlong) {
  // The first square, 60 to 100, lies inside the second, 50 to 150, so its image is removed. The
  // marked content around it and the structure element with the text "covered" must go too, or
  // they would describe nothing.
  const auto source =
      WritePdf("containers",
               {"/Figure << /MCID 0 >> BDC q /Half gs 1 0 0 rg 60 60 40 40 re f Q EMC "
                "/Figure << /MCID 1 >> BDC q /Half gs 0 0 1 rg 50 50 100 100 re f Q EMC",
                kHalfOpaque, "/StructParents 0",
                "10 0 obj << /Type /StructTreeRoot /K [11 0 R 12 0 R] >> endobj\n"
                "11 0 obj << /Type /StructElem /S /Figure /P 10 0 R /Pg 3 0 R /K 0 /Alt (covered) >> endobj\n"
                "12 0 obj << /Type /StructElem /S /Figure /P 10 0 R /Pg 3 0 R /K 1 /Alt (on top) >> endobj\n",
                "/StructTreeRoot 10 0 R /MarkInfo << /Marked true >>"});
  const auto flat = Flatten(source, nullptr);
  const std::string readable = Readable(flat);
  const std::string content = PageContent(readable);
  EXPECT_EQ(Count(content, " Do"), 1);
  EXPECT_EQ(Count(content, "EMC"), 1);
  EXPECT_EQ(Count(readable, "/S /Figure"), 1);
  EXPECT_EQ(Count(readable, "(covered)"), 0);
  EXPECT_EQ(Count(readable, "(on top)"), 1);
  EXPECT_LT(MeanDifference(Render(source), Render(flat)), 2.0);
  EXPECT_EQ(RunCommand("qpdf --check '" + flat.string() + "' >/dev/null; echo $?"), "0\n");
}

TEST_F(FlattenTest, TransparencyInsideAFormIsFlattenedThere) {
  // The form is drawn moved by 60 60, so its square lands on 60 to 180 by 60 to 140. /Half is
  // defined only in the form's own resources, not in the page's.
  const std::string form = "q /Half gs 1 0 0 rg 0 0 120 80 re f Q";
  const auto source = WritePdf(
      "form",
      {"BT /F1 36 Tf 40 90 Td (Flatten) Tj ET q 1 0 0 1 60 60 cm /Fm Do Q", "/XObject << /Fm 10 0 R >>", "",
       "10 0 obj << /Type /XObject /Subtype /Form /BBox [0 0 120 80] /Group << /S /Transparency >> "
       "/Resources << " +
           std::string(kHalfOpaque) + " >> /Length " + std::to_string(form.size()) + " >> stream\n" + form +
           "\nendstream endobj\n"});
  ASSERT_TRUE(UsesTransparency(source));
  int32_t result = 0;
  const auto flat = Flatten(source, nullptr, &result);
  EXPECT_EQ(result, vlmx::kFlattenChanged);
  EXPECT_FALSE(UsesTransparency(flat));
  EXPECT_LT(MeanDifference(Render(source), Render(flat)), 2.0);
  EXPECT_EQ(RunCommand("qpdf --check '" + flat.string() + "' >/dev/null; echo $?"), "0\n");
}

TEST_F(FlattenTest, CmykAreasAreEncodedInFourComponents) {
  struct Case {
    const char* name;
    int32_t compression;
    int32_t quality;
    double tolerance;
  };
  const Case cases[] = {{"cmyk-dct", 2, 4, 4.0}, {"cmyk-jpx", 3, 5, 2.0}, {"cmyk-flate", 5, 2, 2.0}};
  for (const Case& c : cases) {
    FlattenSettings settings;
    settings.values[FlattenSettings::kColourCompression] = c.compression;
    settings.values[FlattenSettings::kColourQuality] = c.quality;
    const auto source =
        WritePdf(c.name, {"q 200 0 0 120 50 40 cm /G Do Q q /Half gs 0 0 0 0 k 70 50 120 90 re f Q",
                          std::string(kHalfOpaque) + " /XObject << /G 10 0 R >>",
                          "/Group << /S /Transparency /CS /DeviceCMYK >>", GradientImage()});
    const auto flat = Flatten(source, &settings);
    const std::string readable = Readable(flat);
    // The page group names its space under /CS and the gradient is /DeviceRGB, so the single match
    // can only be the new image.
    EXPECT_EQ(Count(readable, "/ColorSpace /DeviceCMYK"), 1) << c.name;
    EXPECT_LT(MeanDifference(Render(source, "cmyk"), Render(flat, "cmyk")), c.tolerance) << c.name;
  }
}

}  // namespace
}  // namespace flatten_test
