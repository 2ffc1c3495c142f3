// The inline shapes of a paragraph: their elements, boxes, alternative texts and page lists, and
// the files a media shape plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "module/marking/doc_prep_context.h"
#include "module/media/inline_shape_collection.h"
#include "module/media/inline_shape_link.h"
#include "module/media/player_control_read_back.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shapes.h"
#include "platform/win/paths.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/print_page/print_page_fixture.h"

namespace print_page_test {
namespace {

namespace build = standins::document::build;

// The element under test stands alone here: it is in no element table, and the tests read the
// shapes back from it and from docPrep.
class InlineShapeCollectionTest : public PrintPageTest {
 protected:
  void SetUp() override {
    PrintPageTest::SetUp();
    element = std::make_unique<vlmx::CParagraph>();
  }
  void TearDown() override {
    // Dropped by hand, since a member of the fixture would otherwise live until after TearDown has
    // ended the base class's part.
    element.reset();
    PrintPageTest::TearDown();
  }
  void Collect(int32_t printedPages) {
    AddPage("");
    // Has to follow AddPage, which sets the page count itself, to the index of the new page plus
    // one.
    request->docPrep->pageCount = printedPages;
    // Word counts paragraphs from 1, so this is the first one. The test must have called Open
    // before, or there is no document to read.
    vlmx::CollectMediaAnd3DObjects(*element, document.Paragraphs().Item(1), word::WdStoryType::MainText);
  }
  std::unique_ptr<vlmx::CParagraph> element;
};

TEST_F(InlineShapeCollectionTest, EachShapeGetsItsElementBoxAndAltTexts) {
  Open(DocxBuilder().Paragraph(build::Picture("___PendVLMXTSChart"), " and ", build::Picture("Photo")));
  Collect(1);
  // An assertion that ends the test, because the next lines index both entries and cast them
  // without a check.
  ASSERT_EQ(element->InlineObjects().size(), 2u);
  const auto& first = static_cast<const vlmx::CInlineShape&>(*element->InlineObjects()[0]);
  const auto& second = static_cast<const vlmx::CInlineShape&>(*element->InlineObjects()[1]);
  EXPECT_EQ(first.m_altText, u"Chart");
  EXPECT_EQ(first.m_wideText, u"___PendVLMXTSChart");
  EXPECT_EQ(second.m_altText, u"Photo");
  EXPECT_FLOAT_EQ(first.m_box[2] - first.m_box[0], 72.0f + 6.0f);  // one inch, widened by 3 each side
  // The height grows by 8 in all, from 72 to 80.
  EXPECT_FLOAT_EQ(first.m_box[3] - first.m_box[1], 72.0f + 8.0f);
  // Both pictures stand on the same line, so their boxes share the bottom edge and differ only
  // from left to right.
  EXPECT_EQ(first.m_box[3], second.m_box[3]);
  EXPECT_LT(first.m_box[0], second.m_box[0]);
  EXPECT_EQ(first.m_parent, element.get());
  ASSERT_FALSE(request->docPrep->inlineShapePages.empty());
  // The entry of page 0 holds only the first shape; the others of that page are reached through
  // m_nextShape.
  EXPECT_EQ(request->docPrep->inlineShapePages[0], &first);
  EXPECT_EQ(first.m_nextShape, &second);
}

TEST_F(InlineShapeCollectionTest, AShapePastThePrintedPagesEndsTheParagraph) {
  Open(DocxBuilder().Paragraph(build::Picture("a"), build::Picture("b")));
  // AddPage still makes a real page, but with a count of 0 even the first shape lies past the end,
  // so neither list gets an entry.
  Collect(0);
  EXPECT_TRUE(element->InlineObjects().empty());
  EXPECT_TRUE(request->docPrep->inlineShapes.empty());
}

TEST(InlineShapeBox, StandsOnTheLinesBottomAndKeepsNoUnplacedShapeOutsideTheMainText) {
  const auto box = vlmx::InlineShapeBox(100, 200, 50, 10, 30, word::WdStoryType::MainText);
  ASSERT_TRUE(box);
  // Across, 100 - 3 gives 97 and 100 + 50 + 3 gives 153. Down, the line ends at 200 + 30 = 230;
  // the box reaches 4 below it, to 234, and starts at 230 - 10 - 4 = 216.
  EXPECT_EQ((std::array<float, 4>{box->left, box->top, box->right, box->bottom}),
            (std::array<float, 4>{97, 216, 153, 234}));
  // Word knows neither position of a shape lower than its line's tallest in a footnote.
  EXPECT_FALSE(vlmx::InlineShapeBox(-1, -1, 50, 10, 30, word::WdStoryType::Footnotes));
  EXPECT_TRUE(vlmx::InlineShapeBox(-1, -1, 50, 10, 30, word::WdStoryType::MainText));
}

TEST(InlineShapeAltText, DropsTheMarkerAndWhatTheCodePageCannotShow) {
  EXPECT_EQ(vlmx::AltTextWithoutMarker(u"___PendVLMXTSChart"), u"Chart");
  EXPECT_EQ(vlmx::AltTextWithoutMarker(u"Chart"), u"Chart");
  // One letter that the code page lacks empties the whole text, not just that letter. A text that
  // begins with a real question mark ends the same way, while an accented letter of the code page
  // survives.
  EXPECT_EQ(vlmx::AnsiRoundTripAltText(u"\u05d0 Hebrew"), u"");
  EXPECT_EQ(vlmx::AnsiRoundTripAltText(u"?question"), u"");
  EXPECT_EQ(vlmx::AnsiRoundTripAltText(u"Caf\u00e9"), u"Caf\u00e9");
}

TEST(QuotedFieldTarget, IsTheTextBetweenTheFirstTwoQuotes) {
  // Switches before the first quote are passed over and a second quoted part is ignored. With one
  // quote or none there is no pair, and the result is empty.
  EXPECT_EQ(vlmx::QuotedFieldTarget(u" HYPERLINK \\l \"Target\" "), u"Target");
  EXPECT_EQ(vlmx::QuotedFieldTarget(u" HYPERLINK \"http://a/b\" \\o \"tip\""), u"http://a/b");
  EXPECT_EQ(vlmx::QuotedFieldTarget(u" HYPERLINK \" "), u"");
  EXPECT_EQ(vlmx::QuotedFieldTarget(u" HYPERLINK Target"), u"");
}

class PlayerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("vlmx-player-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    for (const char* name : {"ClipStage.swf", "a&b.flv"}) std::ofstream(folder_ / name) << "x";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::u16string Path(const char* name) const { return win::FromNativePath((folder_ / name).string()); }

  std::filesystem::path folder_;
};

TEST_F(PlayerFilesTest, AMovieUrlNamesPlayerClipAndSkin) {
  const std::u16string player = Path("ClipStage.swf");
  const std::u16string clip = Path("a&b.flv");
  std::u16string escapedClip = clip;
  // An ampersand separates the parameters of the query, so the one in the file name must be
  // written as %26. The media path is expected back with the plain character.
  escapedClip.replace(escapedClip.find(u'&'), 1, u"%26");
  const vlmx::ShapeMediaFiles files =
      vlmx::PlayerFilesOfMovie(u"file:///" + player + u"?source=" + escapedClip + u"&skin=C:\\P\\Skin.swf");
  EXPECT_EQ(files.player, player);
  EXPECT_EQ(files.media, clip);
  EXPECT_EQ(files.skin, u"C:\\P\\Skin.swf");  // not checked
  // A query without a source, or with a clip that does not exist, costs the player too; an address
  // without a query keeps it.
  EXPECT_TRUE(vlmx::PlayerFilesOfMovie(u"file:///" + player + u"?nothing").player.empty());
  EXPECT_EQ(vlmx::PlayerFilesOfMovie(u"file:///" + player).player, player);
  EXPECT_TRUE(
      vlmx::PlayerFilesOfMovie(u"file:///" + player + u"?source=" + Path("missing.flv")).player.empty());
}

TEST_F(PlayerFilesTest, ALinkedSwfPlaysItselfAndOtherFilesAreNotUsable) {
  EXPECT_EQ(vlmx::PlayerFilesOfLinkedSource(Path("ClipStage.swf")).player, Path("ClipStage.swf"));
  EXPECT_TRUE(vlmx::PlayerFilesOfLinkedSource(Path("missing.swf")).player.empty());
  EXPECT_TRUE(vlmx::PlayerFilesOfLinkedSource(Path("a&b.mp3")).player.empty());
}

}  // namespace
}  // namespace print_page_test
