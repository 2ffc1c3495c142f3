// The RichMedia annotation built into a real document through the tables, read back and saved.
#include <gtest/gtest.h>

#include "media_library.h"
#include "module/include/hft_table.h"
#include "module/media/media_host_operations.h"
#include "module/media/mime_types.h"
#include "module/media/rich_media_annotation.h"
#include "module/media/rich_media_data.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/paths.h"
#include "standins/services/media_player/player_files.h"

namespace media_test {
namespace {

using vlmx::CallHost;
using vlmx::CRichMediaData;

// The length is given because the data begins with zero bytes; built from the pointer alone, the
// string would be empty. The literal is split after \x18 because the following "f" is a hex digit
// and would be read as part of the escape.
const std::string kClip = std::string(
    "\0\0\0\x18"
    "ftypmp42 not really a clip \xFF\x00\x01",
    35);

/// A 1 x 1 24-bit .bmp file of one colour (blue, green, red).
std::string OnePixelBmp() {
  std::string file =
      std::string("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0", 30);
  // Zeros fill the remaining header bytes up to 54, where the pixel data begins.
  file.resize(54, '\0');
  // Three colour bytes and one byte of padding, since a .bmp row takes a multiple of four bytes.
  // Blue 10, green 20, red 30 (hex) must come out as 30 20 10 in the PDF image.
  return file + std::string("\x10\x20\x30\0", 4);
}

// Builds a PDF text string in UTF-16: the mark FE FF, then each unit with its high byte first, so
// "a" becomes 00 61.
std::string Utf16Text(const std::u16string& text) {
  std::string bytes = "\xFE\xFF";
  for (const char16_t c : text) {
    bytes += static_cast<char>(c >> 8);
    bytes += static_cast<char>(c & 0xFF);
  }
  return bytes;
}

class RichMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The player and skin files have to be on disk before a build, as NewRecord points to them by
    // path.
    ASSERT_TRUE(standins::services::InstallPlayerFiles(folder_.WindowsFile("")));
    // The name contains "&", a space and "%", and the tests expect it unescaped both in the asset
    // names and in the player's variables.
    WriteFile(folder_.File("a&b 100%.mp4"), kClip);
    WriteFile(folder_.File("poster.bmp"), OnePixelBmp());
  }

  /// A record of a 240 x 180 object at (72, 72) on the page, with clip, player, skin and poster.
  std::unique_ptr<CRichMediaData> NewRecord() {
    // The object's box is measured from the top of the page, the annotation's from the bottom. On
    // the 792-point page, top 72 becomes 792 - 72 = 720 and bottom 252 becomes 792 - 252 = 540,
    // stored as 16.16 fixed point.
    auto data = std::make_unique<CRichMediaData>(72, 72, 312, 252);
    data->m_document = pdf_.Objects();
    data->m_page = pdf_.Page();
    data->m_annotRect = {72 << 16, 720 << 16, 312 << 16, 540 << 16};
    data->m_mediaPath = folder_.WindowsFile("a&b 100%.mp4");
    data->m_playerPath = folder_.WindowsFile("Multimedia Skins/Players/ClipStage.swf");
    data->m_skinPath = folder_.WindowsFile("Multimedia Skins/Plain Skin.swf");
    data->m_posterPath = folder_.WindowsFile("poster.bmp");
    data->m_makeElement = 1;
    return data;
  }

  pdf::Object AnnotationDict(const CRichMediaData& data) {
    // Needs a record whose build succeeded; after a failed one m_annotation is none.
    return CallHost(pdf::DocModel::AnnotationDictionary, data.m_annotation);
  }

  // The order matters: members are destroyed from last to first, so the document is closed while
  // the library's tables are still installed.
  MediaLibrary library_;
  ScratchFolder folder_;
  ScratchPdf pdf_;
};

TEST_F(RichMediaTest, EmbedsClipPlayerAndSkinWithSettingsPosterAndIcon) {
  auto data = NewRecord();
  data->m_conformance = 1;
  // Reading the number does not use it up; only a build that adds the annotation moves it on by
  // one.
  const int32_t number = vlmx::NextRichMediaNumber();
  ASSERT_EQ(vlmx::BuildRichMediaAnnot(*data), 1);
  EXPECT_EQ(vlmx::NextRichMediaNumber(), number + 1);
  ASSERT_EQ(CallHost(pdf::DocModel::AnnotationCount, pdf_.Page()), 1);

  const pdf::Object annot = AnnotationDict(*data);
  // Compares the order of the keys as well as their presence.
  EXPECT_EQ(KeysOf(annot), (std::vector<std::string>{"Type", "Subtype", "F", "NM", "RichMediaSettings",
                                                     "RichMediaContent", "P", "Rect", "AP"}));
  EXPECT_EQ(NameOf(Get(annot, {"Subtype"})), "RichMedia");
  EXPECT_EQ(BytesOf(Get(annot, {"NM"})), "RM" + std::to_string(number));
  EXPECT_EQ(NumbersOf(Get(annot, {"Rect"})), (std::vector<double>{72, 540, 312, 720}));

  const pdf::Object names = Get(annot, {"RichMediaContent", "Assets", "Names"});
  // Names is a flat array of name and file specification in turn, so three files give six
  // elements: the clip at 0 and 1, the player at 2 and 3, the skin at 4 and 5.
  ASSERT_EQ(LengthOf(names), 6);
  const std::u16string fileNames[] = {u"a&b 100%.mp4", u"ClipStage.swf", u"Plain Skin.swf"};
  const char* mimeTypes[] = {"video/mp4", "application/x-tremolux-glint", "application/x-tremolux-glint"};
  for (int32_t pair = 0; pair < 3; ++pair) {
    const std::string text = Utf16Text(fileNames[pair]);
    EXPECT_EQ(BytesOf(At(names, 2 * pair)), text);
    const pdf::Object spec = At(names, 2 * pair + 1);
    EXPECT_EQ(KeysOf(spec), (std::vector<std::string>{"UF", "F", "Type", "EF"}));
    EXPECT_EQ(BytesOf(Get(spec, {"F"})), text);
    EXPECT_EQ(NameOf(Get(spec, {"EF", "F", "Subtype"})), mimeTypes[pair]);
  }
  EXPECT_EQ(DataOf(Get(At(names, 1), {"EF", "F"})), kClip);
  EXPECT_EQ(DataOf(Get(At(names, 3), {"EF", "F"})), standins::services::PlaceholderMovie(0x202020));

  const pdf::Object instance =
      At(Get(At(Get(annot, {"RichMediaContent", "Configurations"}), 0), {"Instances"}), 0);
  // The instance has to run the player (element 3), not the clip; the clip reaches the player
  // through "source" in the variables below.
  EXPECT_TRUE(CallHost(pdf::PdfObj::Equal, Get(instance, {"Asset"}), At(names, 3)));
  EXPECT_EQ(BytesOf(Get(instance, {"Params", "Binding"})), "Background");
  EXPECT_EQ(BytesOf(Get(instance, {"Params", "GlintVars"})),
            Utf16Text(u"source=a&b 100%.mp4&skin=Plain Skin.swf&skinAutoHide=true&skinBackgroundAlpha=0.75"));
  EXPECT_EQ(NameOf(Get(At(Get(annot, {"RichMediaContent", "Configurations"}), 0), {"Subtype"})), "Video");

  const pdf::Object activation = Get(annot, {"RichMediaSettings", "Activation"});
  EXPECT_EQ(KeysOf(activation), (std::vector<std::string>{"Condition", "Presentation", "View"}));
  EXPECT_EQ(NameOf(Get(activation, {"Condition"})), "XA");
  EXPECT_EQ(NameOf(Get(annot, {"RichMediaSettings", "Deactivation", "Condition"})), "XD");
  EXPECT_EQ(NameOf(Get(activation, {"Presentation", "Style"})), "Embedded");
  EXPECT_FALSE(BoolOf(Get(activation, {"Presentation", "Toolbar"})));
  EXPECT_EQ(IntOf(Get(activation, {"Presentation", "Window", "Width", "Max"})), 800);
  EXPECT_EQ(IntOf(Get(activation, {"Presentation", "Window", "Height", "Default"})), 480);
  EXPECT_EQ(NameOf(Get(activation, {"View", "UID"})), "VIEW000");

  // The appearance: the poster stretched over the box, then the frame, then the icon's paths.
  const pdf::Object form = Get(annot, {"AP", "N"});
  // The form has its own origin: 312 - 72 = 240 wide and 720 - 540 = 180 high, with an identity
  // matrix because the page is not turned.
  EXPECT_EQ(NumbersOf(Get(form, {"BBox"})), (std::vector<double>{0, 0, 240, 180}));
  EXPECT_EQ(NumbersOf(Get(form, {"Matrix"})), (std::vector<double>{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(DataOf(Get(form, {"Resources", "XObject", "Im1"})), "\x30\x20\x10");
  const std::string drawing = DataOf(form);
  // Later operators paint over earlier ones, so comparing positions in the stream checks the
  // stacking: poster at the bottom, frame above it, icon on top.
  const size_t poster = drawing.find("240 0 0 180 0 0 cm");
  // The one-point frame line is inset by half its width, so that it stays inside the box: from 0.5
  // to 239.5 across, which is 239 wide, and likewise 179 high.
  const size_t frame = drawing.find("0.5 0.5 239 179 re");
  const size_t icon = drawing.find("12 8 m");
  ASSERT_NE(poster, std::string::npos) << drawing;
  ASSERT_NE(frame, std::string::npos) << drawing;
  ASSERT_NE(icon, std::string::npos) << drawing;
  EXPECT_LT(poster, frame);
  EXPECT_LT(frame, icon);
  // Four icon paths in CMYK: black fill, white outline, grey inner square, black triangle.
  const size_t outline = drawing.find("0.5 w 0 g 0 0 0 0 K", icon);
  // Searching from the start of the icon keeps operators of the poster and the frame from
  // matching.
  const size_t inner = drawing.find("0.5 w 0 0 0 0.5 k", icon);
  const size_t triangle = drawing.find("14.19885", icon);
  EXPECT_NE(drawing.find("1 w 0 0 0 1 k"), std::string::npos);
  EXPECT_LT(outline, inner);
  EXPECT_LT(inner, triangle);
  // Searched from the grey square onwards, so the black fill found here is a later one than the
  // icon's first.
  EXPECT_NE(drawing.find("0.5 w 0 0 0 1 k", inner), std::string::npos);

  // The "Annot" element, with /Type /StructElem under a conformance level, attached nowhere yet.
  ASSERT_FALSE(data->m_element.IsNone());
  EXPECT_EQ(NameOf(Get(data->m_element, {"S"})), "Annot");
  EXPECT_EQ(NameOf(Get(data->m_element, {"Type"})), "StructElem");

  pdf_.Save(folder_.File("rich.pdf"));
  EXPECT_EQ(QpdfProblems(folder_.File("rich.pdf")), "");
}

TEST_F(RichMediaTest, ASkinThatCannotBeReadCostsOnlyItsAsset) {
  auto data = NewRecord();
  data->m_skinPath = folder_.WindowsFile("Multimedia Skins/Missing.swf");
  ASSERT_EQ(vlmx::BuildRichMediaAnnot(*data), 1);
  const pdf::Object names = Get(AnnotationDict(*data), {"RichMediaContent", "Assets", "Names"});
  // Two pairs are left, clip and player. The variables below still name the missing skin, since
  // they are made from its path and not from the embedded file.
  EXPECT_EQ(LengthOf(names), 4);
  EXPECT_EQ(data->m_playerParams,
            u"source=a&b 100%.mp4&skin=Missing.swf&skinAutoHide=true&skinBackgroundAlpha=0.75");
}

TEST_F(RichMediaTest, AMissingClipOrPlayerWritesNothingAndUsesNoNumber) {
  // Each pass breaks one of the two required files, while the other stays readable.
  for (const bool clipMissing : {true, false}) {
    auto data = NewRecord();
    (clipMissing ? data->m_mediaPath : data->m_playerPath) = folder_.WindowsFile("nowhere.mp4");
    const int32_t number = vlmx::NextRichMediaNumber();
    EXPECT_EQ(vlmx::BuildRichMediaAnnot(*data), 0);
    EXPECT_EQ(vlmx::NextRichMediaNumber(), number);
    EXPECT_TRUE(data->m_annotation.IsNone());
    EXPECT_TRUE(data->m_element.IsNone());
  }
  // Checked after both passes, so neither may have left an annotation on the shared page.
  EXPECT_EQ(CallHost(pdf::DocModel::AnnotationCount, pdf_.Page()), 0);
}

// A player file without a clip (an SWF movie) is the content: its own configuration kind.
TEST_F(RichMediaTest, APlayerWithoutAClipIsEmbeddedAsTheContent) {
  auto player = NewRecord();
  // An empty path means that there is no clip, unlike a path to a missing file, which makes the
  // build fail.
  player->m_mediaPath.clear();
  EXPECT_EQ(vlmx::BuildRichMediaAnnot(*player), 1);
  EXPECT_EQ(player->m_contentKind, vlmx::RichMediaContentKind::Glint);
  EXPECT_EQ(CallHost(pdf::DocModel::AnnotationCount, pdf_.Page()), 1);
}

TEST_F(RichMediaTest, NamesTheFilesByTheirSeparators) {
  struct Case {
    std::u16string player, media, playerName, mediaName;
    vlmx::RichMediaContentKind kind;
  };
  // The two names are cut differently. The player's is cut at the last separator of either kind,
  // so "Players/player.swf" gives "player.swf". The clip's is cut at backslashes only, so
  // "C:/clips/talk.flv" stays whole. The kind follows the clip's extension in either case: "MP3"
  // is sound.
  const Case cases[] = {
      {u"D:\\Skins\\Players/player.swf", u"C:\\Clips\\Intro.MP3", u"player.swf", u"Intro.MP3",
       vlmx::RichMediaContentKind::Sound},
      {u"D:\\Skins\\ClipStage.swf", u"C:/clips/talk.flv", u"ClipStage.swf", u"C:/clips/talk.flv",
       vlmx::RichMediaContentKind::Video},
  };
  for (const Case& c : cases) {
    CRichMediaData data(0, 0, 10, 10);
    data.m_document = pdf_.Objects();
    data.m_page = pdf_.Page();
    data.m_playerPath = c.player;
    data.m_mediaPath = c.media;
    // Neither file exists, so nothing is written; the names are derived first.
    EXPECT_EQ(vlmx::BuildRichMediaAnnot(data), 0);
    EXPECT_EQ(data.m_playerName, c.playerName);
    EXPECT_EQ(data.m_mediaName, c.mediaName);
    EXPECT_EQ(data.m_contentKind, c.kind);
  }
}

TEST_F(RichMediaTest, TurnsTheAppearanceWithThePage) {
  // A second document beside the fixture's; its context is the current one until the test ends.
  ScratchPdf turned(612, 792, 90);
  auto data = NewRecord();
  data->m_document = turned.Objects();
  data->m_page = turned.Page();
  data->m_rotation = 90;
  data->m_annotRect = {0, 100 << 16, 200 << 16, 0};
  ASSERT_EQ(vlmx::BuildRichMediaAnnot(*data), 1);
  const pdf::Object form = Get(AnnotationDict(*data), {"AP", "N"});
  // The annotation is 200 wide and 100 high on the turned page, so the form is drawn upright as
  // 100 by 200. The matrix sends (x, y) to (-y, x), which turns that box back into one 200 wide
  // and 100 high.
  EXPECT_EQ(NumbersOf(Get(form, {"BBox"})), (std::vector<double>{0, 0, 100, 200}));
  EXPECT_EQ(NumbersOf(Get(form, {"Matrix"})), (std::vector<double>{0, 1, -1, 0, 0, 0}));
  EXPECT_NE(DataOf(form).find("100 0 0 200 0 0 cm"), std::string::npos);
}

TEST_F(RichMediaTest, CorrectsTheRectangleWithinFiveWholePoints) {
  auto data = NewRecord();
  // Without an annotation the call has to do nothing; the build that follows must still succeed.
  data->UpdateAnnotRect({0, 10 << 16, 10 << 16, 0}, pdf_.Page(), 792, 0);  // no annotation yet
  ASSERT_EQ(vlmx::BuildRichMediaAnnot(*data), 1);
  struct Case {
    float width;
    int32_t checkSize;
    bool applied;
  };
  // The object is 240 points wide.
  for (const Case& c : {Case{245.9f, 1, true}, Case{246.0f, 1, false}, Case{10.0f, 0, true}}) {
    // The difference is cut to whole points: 245.9 - 240 gives 5 and is accepted, 246 - 240 gives
    // 6 and is refused. The comparison stays with the object's 240 points; against the 245.9 just
    // applied, 246 would have passed. With checkSize 0 even a width of 10 is taken.
    const pdf::FixedRect rect{0, 180 << 16, pdf::FloatToFixed(c.width), 0};
    data->UpdateAnnotRect(rect, pdf_.Page(), 792, c.checkSize);
    pdf::FixedRect now;
    CallHost(pdf::DocModel::AnnotationRect, data->m_annotation, &now);
    EXPECT_EQ(now == rect, c.applied) << c.width;
  }
}

TEST_F(RichMediaTest, AttachesItsElementUnderAParent) {
  pdf::Element parent;
  CallHost(pdf::StructWrite::CreateElement, pdf_.Document(), &parent,
           vlmx::CallHost(pdf::CoreHFT::AtomFromString, "Figure"), 0);
  // This record was never built and so has no element; attaching it must leave the parent without
  // kids.
  CRichMediaData without(0, 0, 1, 1);
  without.AttachToParent(parent);
  EXPECT_EQ(CallHost(pdf::StructRead::KidCount, parent), 0);
  auto data = NewRecord();
  ASSERT_EQ(vlmx::BuildRichMediaAnnot(*data), 1);
  data->AttachToParent(parent);
  EXPECT_EQ(CallHost(pdf::StructRead::KidCount, parent), 1);
}

TEST(MimeTypeTest, LooksTheExtensionUpWithoutCase) {
  struct Case {
    std::u16string path;
    std::u16string type;
  };
  // An extension that is not listed gives an empty type, as "ogg" does, and so does a file without
  // one, even when a folder in its path contains a dot.
  const Case cases[] = {
      {u"C:\\Clips\\Intro.MP4", u"video/mp4"},
      {u"talk.ogg", u""},
      {u"a.aif", u"audio/aiff"},
      {u"Z:\\x\\y.WMV", u"video/x-ms-wmv"},
      {u"clip.Vivo", u"video/vnd.vivo"},
      {u"C:\\my.folder\\noextension", u""},
      {u"song.mp3", u"audio/mp3"},
      {u"movie.swf", u"application/x-tremolux-glint"},
      {u"clip.flv", u"flv-application/octet-stream"},
  };
  for (const Case& c : cases) EXPECT_EQ(vlmx::GetMimeTypeForFile(c.path), c.type);
}

}  // namespace
}  // namespace media_test

namespace media_test {
namespace {

TEST_F(RichMediaTest, AHostErrorInThePosterStillAddsTheAnnotationAndUsesItsNumber) {
  auto data = NewRecord();
  const int32_t number = vlmx::NextRichMediaNumber();
  // The counter is declared before the hook that refers to it, so it outlives the hook.
  pdf::CallCounter counter;
  const pdf::ScopedCallHook hook(counter);
  // Only the first call of this operation fails, so the reads after the build work normally
  // although the hook is still in place.
  counter.FailNthCallOf(vlmx::media_ops::NewImageFromXObject, 1);
  EXPECT_EQ(vlmx::BuildRichMediaAnnot(*data), 1);
  EXPECT_EQ(vlmx::NextRichMediaNumber(), number + 1);
  EXPECT_EQ(CallHost(pdf::DocModel::AnnotationCount, pdf_.Page()), 1);
  // The failed poster costs the whole appearance, frame and icon included, but not the annotation,
  // which is on the page and has used its number.
  EXPECT_TRUE(IsNullObject(Get(AnnotationDict(*data), {"AP"})));
}

}  // namespace
}  // namespace media_test
