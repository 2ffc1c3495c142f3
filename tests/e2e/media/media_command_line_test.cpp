// The insert commands as a user runs them: a clip or a model goes into a copy of the document,
// which other readers of the format still open, and a refused one leaves no copy behind.
#include <gtest/gtest.h>

#include "tests/support/media_bytes.h"
#include "tests/support/shell_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using test_support::Hex;
using test_support::PlayableMp4;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

std::string Vellumix() { return Quoted(test_support::BuildDir() + "/vellumix"); }

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

/// What another reader makes of a .docx: its parts, relationships and controls, one per line.
constexpr char kPackageFacts[] = R"(
import sys, zipfile, xml.dom.minidom
package = zipfile.ZipFile(sys.argv[1])
for name in package.namelist():
    xml.dom.minidom.parseString(package.read(name)) if name.endswith(('.xml', '.rels')) else None
types = package.read('[Content_Types].xml').decode()
rels = package.read('word/_rels/document.xml.rels').decode()
for name in package.namelist():
    if name.startswith('word/activeX/'):
        print('part', name, '/' + name in types, name.split('/', 1)[1] in rels)
        print(package.read(name).decode())
print('controls', package.read('word/document.xml').decode().count('<w:control '))
)";

/// The annotations other than links, one per line: subtype, and the clip's or the model's bytes.
constexpr char kAnnotationFacts[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
for number, page in enumerate(pdf.pages):
    for annot in page.get('/Annots', []):
        if annot.Subtype == '/RichMedia':
            print('richmedia', number, annot.RichMediaContent.Assets.Names[1].EF.F.read_bytes().hex())
        if annot.Subtype == '/3D':
            print('3d', number, annot['/3DD'].read_bytes().hex(), [str(v.XN) for v in annot['/3DD'].VA], annot['/3DV'].XN)
)";

/// Where each 3D and media annotation sits in the tag tree: its element's type through its
/// StructParent, whether that element refers to it and holds no printed content, the type and
/// description of the element above, and the annotation's own description.
constexpr char kAnnotationTags[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
nums = pdf.Root.StructTreeRoot.ParentTree.Nums
parents = {int(nums[i]): nums[i + 1] for i in range(0, len(nums), 2)}
for page in pdf.pages:
    for annot in page.get('/Annots', []):
        if annot.Subtype not in ('/3D', '/RichMedia'):
            continue
        element = parents.get(int(annot.get('/StructParent', -1)))
        if element is None:
            print(annot.Subtype, 'no element')
            continue
        kids = element.K if isinstance(element.K, pikepdf.Array) else [element.K]
        refers = any(isinstance(k, pikepdf.Dictionary) and k.get('/Obj') == annot for k in kids)
        printed = any(isinstance(k, int) or (isinstance(k, pikepdf.Dictionary) and '/MCID' in k) for k in kids)
        above = element.P
        print(annot.Subtype, element.S, 'refers' if refers else 'lost', 'printed' if printed else 'clean',
              above.S, repr(str(above.get('/Alt', ''))), repr(str(annot.get('/Contents', ''))))
)";

std::string PackageFacts(const fs::path& docx) {
  const fs::path script = docx.parent_path() / "package.py";
  WriteFile(script, kPackageFacts);
  const RunResult run = RunShell("/usr/bin/python3 " + Quoted(script.string()) + " " + Quoted(docx.string()));
  return run.output + (run.status != 0 ? "exit " + std::to_string(run.status) : "");
}

std::string AnnotationFacts(const fs::path& pdf) {
  const fs::path script = pdf.parent_path() / "annotations.py";
  WriteFile(script, kAnnotationFacts);
  const RunResult run = RunShell("/usr/bin/python3 " + Quoted(script.string()) + " " + Quoted(pdf.string()));
  return run.output + (run.status != 0 ? "exit " + std::to_string(run.status) : "");
}

std::string AnnotationTags(const fs::path& pdf) {
  const fs::path script = pdf.parent_path() / "tags.py";
  WriteFile(script, kAnnotationTags);
  const RunResult run = RunShell("/usr/bin/python3 " + Quoted(script.string()) + " " + Quoted(pdf.string()));
  return run.output + (run.status != 0 ? "exit " + std::to_string(run.status) : "");
}

class MediaCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vlmx-media-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    source = folder / "report.docx";
    fs::copy_file(fs::path(VLMX_SOURCE_DIR) / "examples/report.docx", source);
    WriteFile(folder / "a&b 100%.mp4", PlayableMp4());
  }
  void TearDown() override { fs::remove_all(folder); }

  RunResult Insert(const std::string& command, const std::string& content, const fs::path& output,
                   const std::string& extra = "") {
    return RunShell("VELLUMIX_ERRORS=1 " + Vellumix() + " " + command + " " + Quoted(source.string()) + " " +
                    Quoted(content) + " -o " + Quoted(output.string()) + extra);
  }

  /// Converts with every swallowed error printed; `environment` goes in front of the command.
  RunResult Convert(const fs::path& docx, const fs::path& pdf, const std::string& options = "",
                    const std::string& environment = "") {
    return RunShell(environment + " VELLUMIX_ERRORS=1 " + Vellumix() + " convert " + Quoted(docx.string()) +
                    " -o " + Quoted(pdf.string()) + options);
  }

  fs::path folder;
  fs::path source;
};

TEST_F(MediaCommandLine, InsertsAClipAsAControlThatOtherReadersOpen) {
  const RunResult run = Insert("insert-media", (folder / "a&b 100%.mp4").string(), folder / "with-clip.docx");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");
  const std::string facts = PackageFacts(folder / "with-clip.docx");
  EXPECT_NE(facts.find("part word/activeX/activeX1.xml True True"), std::string::npos) << facts;
  EXPECT_NE(facts.find("a%26b 100%25.mp4&amp;skin="), std::string::npos) << facts;
  EXPECT_NE(facts.find("controls 1"), std::string::npos) << facts;
  const RunResult convert = Convert(folder / "with-clip.docx", folder / "with-clip.pdf");
  EXPECT_EQ(convert.status, 0) << convert.output;
  EXPECT_EQ(convert.output, "");
  EXPECT_EQ(RunShell("qpdf --check " + Quoted((folder / "with-clip.pdf").string())).status, 0);
  EXPECT_EQ(AnnotationFacts(folder / "with-clip.pdf"), "richmedia 0 " + Hex(PlayableMp4()) + "\n");
  ASSERT_EQ(Convert(folder / "with-clip.docx", folder / "pdfa.pdf", " --pdfa 2b").status, 0);
  EXPECT_EQ(AnnotationFacts(folder / "pdfa.pdf"), "");
}

// A clip moved away after the insertion: the PDF is written without it, and the warning names it.
TEST_F(MediaCommandLine, AClipThatIsGoneIsNamedInAWarning) {
  const fs::path clip = folder / "a&b 100%.mp4";
  ASSERT_EQ(Insert("insert-media", clip.string(), folder / "with-clip.docx").status, 0);
  fs::remove(clip);
  const RunResult convert = Convert(folder / "with-clip.docx", folder / "with-clip.pdf");
  EXPECT_EQ(convert.status, 0) << convert.output;
  EXPECT_NE(convert.output.find("vellumix: warning: "), std::string::npos) << convert.output;
  EXPECT_NE(convert.output.find("was not found: " + clip.string() + "\n"), std::string::npos)
      << convert.output;
  EXPECT_EQ(AnnotationFacts(folder / "with-clip.pdf"), "");
}

/// Writes a PNG picture of two pixels, red and blue, held as a palette of those two colours.
void WritePalettePng(const fs::path& png) {
  const fs::path script = png.parent_path() / "palette.py";
  WriteFile(script, R"(
import sys, zlib, struct
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
open(sys.argv[1], 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 2, 1, 8, 3, 0, 0, 0)) +
    chunk(b'PLTE', bytes([255, 0, 0, 0, 0, 255])) + chunk(b'IDAT', zlib.compress(b'\x00\x00\x01')) +
    chunk(b'IEND', b''))
)");
  RunShell("/usr/bin/python3 " + Quoted(script.string()) + " " + Quoted(png.string()));
}

/// The RGB samples of the poster images that a RichMedia annotation's appearance draws.
constexpr char kPosterSamples[] = R"(
import sys, pikepdf
def images(form, depth=0):
    for _, x in form.get('/Resources', {}).get('/XObject', {}).items():
        if x.Subtype == '/Image':
            print(int(x.Width), int(x.Height), x.read_bytes().hex())
        elif depth < 4:
            images(x, depth + 1)
pdf = pikepdf.open(sys.argv[1])
for page in pdf.pages:
    for annot in page.get('/Annots', []):
        if annot.Subtype == '/RichMedia':
            images(annot.AP.N)
)";

// A palette poster is kept as a bitmap of 8 bits per pixel with its colour table, and the PDF
// shows its colours.
TEST_F(MediaCommandLine, APalettePosterKeepsItsColourTable) {
  WritePalettePng(folder / "poster.png");
  ASSERT_EQ(Insert("insert-media", (folder / "a&b 100%.mp4").string(), folder / "with-clip.docx",
                   " --poster " + Quoted((folder / "poster.png").string()))
                .status,
            0);
  const std::string facts = PackageFacts(folder / "with-clip.docx");
  const size_t data = facts.find("ax:name=\"BaseData\" ax:value=\"");
  ASSERT_NE(data, std::string::npos) << facts;
  const std::string bmp =
      facts.substr(data + std::string_view("ax:name=\"BaseData\" ax:value=\"").size(), 2 * (14 + 40 + 8));
  EXPECT_EQ(bmp.substr(2 * 28, 4), "0800") << "bits per pixel";
  EXPECT_EQ(bmp.substr(2 * 46, 8), "00010000") << "colours used";
  EXPECT_EQ(bmp.substr(2 * 54, 16), "0000FF00FF000000") << "red, then blue";
  ASSERT_EQ(Convert(folder / "with-clip.docx", folder / "with-clip.pdf").status, 0);
  WriteFile(folder / "posters.py", kPosterSamples);
  EXPECT_EQ(RunShell("/usr/bin/python3 " + Quoted((folder / "posters.py").string()) + " " +
                     Quoted((folder / "with-clip.pdf").string()))
                .output,
            "2 1 ff00000000ff\n");
}

// An SWF movie is its own player: it is embedded as the annotation's only asset.
TEST_F(MediaCommandLine, AnSwfMovieIsEmbeddedAsItsOwnContent) {
  const std::string movie = std::string("FWS\x0a\x20\x00\x00\x00", 8) + std::string(24, 'x');
  WriteFile(folder / "movie.swf", movie);
  ASSERT_EQ(Insert("insert-media", (folder / "movie.swf").string(), folder / "with-movie.docx").status, 0);
  const RunResult convert = Convert(folder / "with-movie.docx", folder / "movie.pdf");
  EXPECT_EQ(convert.status, 0) << convert.output;
  EXPECT_EQ(convert.output, "");
  EXPECT_EQ(AnnotationFacts(folder / "movie.pdf"), "richmedia 0 " + Hex(movie) + "\n");
}

TEST_F(MediaCommandLine, InsertsAModelWithItsBytes) {
  WriteFile(folder / "part.u3d", "U3D model");
  const RunResult run = Insert("insert-3d", (folder / "part.u3d").string(), folder / "with-model.docx");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string facts = PackageFacts(folder / "with-model.docx");
  EXPECT_NE(facts.find("ax:name=\"ModelData\" ax:value=\"553344206D6F64656C\""), std::string::npos) << facts;
  EXPECT_NE(facts.find("ax:name=\"ViewCount\" ax:value=\"3\""), std::string::npos) << facts;
  const RunResult convert = Convert(folder / "with-model.docx", folder / "model.pdf");
  EXPECT_EQ(convert.status, 0) << convert.output;
  EXPECT_EQ(convert.output, "");
  EXPECT_EQ(AnnotationFacts(folder / "model.pdf"), "3d 0 " + Hex("U3D model") + " ['Top', 'Right'] Front\n");
}

// The clip and the model stand in the tag tree where the control stood, each annotation in an
// Annot element of its own, and the control's printed picture is neither drawn nor tagged.
TEST_F(MediaCommandLine, AnInlineClipAndModelAreAnnotElementsInPlaceOfTheirPictures) {
  WriteFile(folder / "part.u3d", "U3D model");
  ASSERT_EQ(Insert("insert-media", (folder / "a&b 100%.mp4").string(), folder / "with-clip.docx").status, 0);
  source = folder / "with-clip.docx";
  ASSERT_EQ(Insert("insert-3d", (folder / "part.u3d").string(), folder / "both.docx").status, 0);
  const RunResult convert = Convert(folder / "both.docx", folder / "both.pdf", " --pdfua");
  EXPECT_EQ(convert.status, 0) << convert.output;
  EXPECT_EQ(convert.output.find("vellumix: reported"), std::string::npos) << convert.output;
  // Without a description of their own the controls are announced by what they are; the
  // elements around them stay without one, for the author to give (the warnings ask for it).
  EXPECT_EQ(AnnotationTags(folder / "both.pdf"),
            "/3D /Annot refers clean /InlineShape '' '3D model'\n"
            "/RichMedia /Annot refers clean /InlineShape '' 'Media clip a&b 100%.mp4'\n");
  // The picture that the printer drew for each control is gone from the page.
  const std::string page =
      RunShell("qpdf --qdf --object-streams=disable " + Quoted((folder / "both.pdf").string()) +
               " - | grep -ac '/InlineShape <<'")
          .output;
  EXPECT_EQ(page, "1\n") << "only the report's own chart is drawn as an inline shape";
}

// The probe seeks from box to box: a clip of 3 GB whose movie box comes after its media data is
// accepted, and the command stays small. The media data is a hole in a sparse file.
// Reading the whole 3 GB clip would pass any of these; AddressSanitizer's shadow memory and
// allocator add about 200 MiB of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kProbePeakLimitKiB = 512 * 1024;
#else
constexpr int64_t kProbePeakLimitKiB = 50 * 1024;
#endif

TEST_F(MediaCommandLine, AClipLargerThanMemoryIsProbedBySeekingToItsMovieBox) {
  const std::string playable = PlayableMp4();
  const size_t movieAt = playable.find("moov") - 4;
  const size_t dataAt = playable.find("mdat") - 4;
  const int64_t dataSize = int64_t{3} << 30;
  const fs::path clip = folder / "long.mp4";
  {
    std::ofstream out(clip, std::ios::binary);
    out << playable.substr(0, movieAt);
    std::string header = {0, 0, 0, 1, 'm', 'd', 'a', 't'};
    for (int shift = 56; shift >= 0; shift -= 8) header += static_cast<char>(dataSize >> shift & 0xFF);
    out << header;
  }
  fs::resize_file(clip, movieAt + static_cast<uintmax_t>(dataSize));
  std::ofstream(clip, std::ios::binary | std::ios::app) << playable.substr(movieAt, dataAt - movieAt);
  const fs::path usage = folder / "usage.txt";
  const RunResult run = RunShell("/usr/bin/time -o " + Quoted(usage.string()) + " -f %M " + Vellumix() +
                                 " insert-media " + Quoted(source.string()) + " " + Quoted(clip.string()) +
                                 " -o " + Quoted((folder / "long.docx").string()));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(usage);
  int64_t peakKiB = 0;
  in >> peakKiB;
  EXPECT_GT(peakKiB, 0);
  EXPECT_LT(peakKiB, kProbePeakLimitKiB) << "KiB at the peak";
}

TEST_F(MediaCommandLine, AFileThatIsNoU3DOrPrcModelIsRefusedAndWritesNothing) {
  WriteFile(folder / "part.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  WriteFile(folder / "notes.txt", "U3 is not a model");
  for (const char* name : {"part.obj", "notes.txt"}) {
    const RunResult run = Insert("insert-3d", (folder / name).string(), folder / "out.docx");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("not a U3D or PRC model"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(folder / "out.docx")) << name;
  }
}

/// Every file below a folder, one path a line, in order.
std::string FilesBelow(const fs::path& folder) {
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.insert(entry.path().string());
  std::string listing;
  for (const std::string& path : paths) listing += path + "\n";
  return listing;
}

// An installed copy finds the media player's files that the installation put beside its
// libraries, and inserts a clip without writing into its prefix, which may not be writable.
TEST_F(MediaCommandLine, AnInstalledCopyInsertsAClipWithoutWritingIntoItsPrefix) {
  const fs::path prefix = folder / "prefix";
  const RunResult install = RunShell("cmake --install " + Quoted(test_support::BuildDir()) + " --prefix " +
                                     Quoted(prefix.string()));
  ASSERT_EQ(install.status, 0) << install.output;
  const std::string installed = FilesBelow(prefix);
  EXPECT_NE(installed.find("Multimedia Skins/Players/ClipStage.swf"), std::string::npos) << installed;
  const RunResult run = RunShell(Quoted((prefix / "bin" / "vellumix").string()) + " insert-media " +
                                 Quoted(source.string()) + " " + Quoted((folder / "a&b 100%.mp4").string()) +
                                 " -o " + Quoted((folder / "installed.docx").string()));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(FilesBelow(prefix), installed);
}

// An installation without the 3D component has no helper library; its conversions write no 3D.
TEST_F(MediaCommandLine, WithoutThe3DComponentAModelGetsNoAnnotation) {
  WriteFile(folder / "part.u3d", "U3D model");
  ASSERT_EQ(Insert("insert-3d", (folder / "part.u3d").string(), folder / "with-model.docx").status, 0);
  fs::create_directories(folder / "config/vellumix");
  WriteFile(folder / "config/vellumix/settings.reg",
            "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvel\\Pendrix "
            "Kalvester\\QX]\n\"Install3D\"=dword:00000000\n");
  const RunResult convert = Convert(folder / "with-model.docx", folder / "model.pdf", "",
                                    "XDG_CONFIG_HOME=" + Quoted((folder / "config").string()));
  EXPECT_EQ(convert.status, 0) << convert.output;
  EXPECT_EQ(AnnotationFacts(folder / "model.pdf"), "");
}

TEST_F(MediaCommandLine, AMissingOrRefusedClipIsAClearErrorAndWritesNothing) {
  WriteFile(folder / "clip.avi", "RIFF....AVI ");
  const struct {
    std::string content;
    std::string says;
  } cases[] = {{(folder / "gone.mp4").string(), "there is no such clip"},
               {(folder / "clip.avi").string(), "would have to be transcoded"}};
  for (const auto& refused : cases) {
    const RunResult run = Insert("insert-media", refused.content, folder / "out.docx");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(refused.says), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(folder / "out.docx")) << refused.content;
  }
}

}  // namespace
