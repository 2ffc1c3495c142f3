// A clip and a 3D model inserted through the exports, saved, reopened and converted: their
// annotations, as other readers of the PDF see them.
#include <gtest/gtest.h>

#include "module/include/exports.h"
#include "platform/com/class_factory.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/error_observer.h"
#include "platform/controls/player_control.h"
#include "platform/win/paths.h"
#include "standins/addin/media_dialog.h"
#include "standins/addin/session_hooks.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/controls/hosted_controls.h"
#include "standins/word/controls/three_d_object.h"
#include "tests/module/media_annotations/media_conversion.h"

namespace media_test {
namespace {

using test_support::Hex;

namespace fs = std::filesystem;
using standins::document::build::DocxBuilder;

// The ampersand, the spaces and the percent sign have special meaning in XML or in URL escapes, so
// a path with this name shows whether it survives being saved and read back.
constexpr char kClipName[] = "a&b 100%.mp4";

/// Facts of a PDF, one per line, for the checks below.
constexpr char kAnnotationFacts[] = R"(
def element_types(node, found):
    for kid in node.get('/K', []) if isinstance(node.get('/K'), pikepdf.Array) else [node.get('/K')]:
        if isinstance(kid, pikepdf.Dictionary) and '/S' in kid:
            found.append((str(kid.S), kid))
            element_types(kid, found)
    return found
elements = element_types(pdf.Root.StructTreeRoot, [])
for number, page in enumerate(pdf.pages):
    for annot in page.get('/Annots', []):
        print('annot', number, annot.Subtype)
        if annot.Subtype == '/RichMedia':
            names = annot.RichMediaContent.Assets.Names
            for i in range(0, len(names), 2):
                print('asset', str(names[i]), len(names[i + 1].EF.F.read_bytes()))
            print('clip', names[1].EF.F.read_bytes().hex())
            xobjects = annot.AP.N.Resources.XObject
            for key in xobjects.keys():
                print('appearance', key, xobjects[key].get('/Subtype'), xobjects[key].get('/Width'), xobjects[key].get('/Height'))
            fills = [str(op) for _, op in pikepdf.parse_content_stream(annot.AP.N)].count('f')
            print('fills in appearance', fills)
        if annot.Subtype == '/3D':
            print('stream', annot['/3DD'].read_bytes().hex(), annot['/3DD'].Subtype)
            print('views', [str(v.XN) for v in annot['/3DD'].get('/VA', [])])
            print('default', str(annot['/3DV'].XN) if '/3DV' in annot else 'none')
        for kind, element in elements:
            for kid in element.K if isinstance(element.get('/K'), pikepdf.Array) else [element.get('/K')]:
                if isinstance(kid, pikepdf.Dictionary) and kid.get('/Type') == '/OBJR' and kid.Obj == annot:
                    print('referenced by', kind)
print('elements', ' '.join(kind for kind, _ in elements))
for number, page in enumerate(pdf.pages):
    operators = [str(op) for _, op in pikepdf.parse_content_stream(page)]
    print('strokes', number, operators.count('S'))
)";

// Each test works in its own folder on a two-paragraph report.docx. Messages of the add-in are
// collected in a list, so a test can check both their text and their number.
class MediaAnnotations : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(folder / "report.docx",
              DocxBuilder().Paragraph("Before the clip.").Paragraph("After it.").Bytes());
    // The handler captures this fixture, so it must not stay installed after the fixture is gone;
    // TearDown takes it out.
    standins::addin::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t) {
      messages.push_back(std::u16string(text));
      return 2;
    });
  }
  void TearDown() override {
    standins::addin::SetMessageHandler(nullptr);
    for (const com::ErrorReport& gap : recorder.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
  }

  /// Inserts through the media export at the start of the document and saves it as `saved`.
  int32_t InsertClip(const com::Dispatch& word, const fs::path& clip, const fs::path& poster,
                     const fs::path& saved) {
    const com::Dispatch document = OpenForEditing(word, folder / "report.docx");
    // The choice has to be in place before the export runs, because the export asks the dialog for
    // it. An empty poster path is handed on as no poster file.
    standins::addin::OfferMediaChoice(
        {win::FromNativePath(clip.string()), poster.empty() ? u"" : win::FromNativePath(poster.string())});
    VellumixAddMediaInOffice(word.Raw());
    // A refused insertion may leave the choice unused, so it is withdrawn before a later dialog
    // can pick it up.
    standins::addin::WithdrawMediaChoice();
    // Shapes are counted while the document is still open. The count is 1 after an insertion and 0
    // after a refusal, and the document is saved either way.
    const int32_t shapes = InlineShapeCount(document);
    SaveAndClose(document, saved);
    return shapes;
  }

  int32_t InsertModel(const com::Dispatch& word, const fs::path& model, const fs::path& saved) {
    const com::Dispatch document = OpenForEditing(word, folder / "report.docx");
    standins::word::OfferModelFile(win::FromNativePath(model.string()));
    VellumixAdd3DOfficeInsert(word.Raw());
    standins::word::OfferModelFile(u"");
    const int32_t shapes = InlineShapeCount(document);
    SaveAndClose(document, saved);
    return shapes;
  }

  // Members are destroyed in reverse order, so this guard goes last, after the folder and the
  // recorder. The Word object of a test is a local of its body and is gone before any of them.
  ThreeDSupportGuard threeD;
  Folder folder;
  com::ErrorRecorder recorder;
  std::vector<std::u16string> messages;
};

// Takes the whole route: insert, save, reopen, convert, then read the PDF with qpdf and Python.
// Later tests change one condition of this route at a time.
TEST_F(MediaAnnotations, AClipWithAPosterBecomesOneRichMediaAnnotationOverTheControl) {
  const com::Dispatch word = StartWord();
  const std::string clip = PlayableMp4();
  WriteFile(folder / kClipName, clip);
  // The poster's size of 32 by 18 is what identifies it later among the images of the annotation's
  // appearance.
  WriteOneColourPng(folder / "poster.png", 32, 18, 200, 30, 30);
  ASSERT_EQ(InsertClip(word, folder / kClipName, folder / "poster.png", folder / "with-clip.docx"), 1);
  ASSERT_TRUE(ConvertDocument(word, folder / "with-clip.docx", folder / "with-clip.pdf"));
  EXPECT_TRUE(QpdfChecks(folder / "with-clip.pdf"));
  const std::string facts = RunPythonOn(kAnnotationFacts, folder / "with-clip.pdf");
  EXPECT_NE(facts.find("annot 0 /RichMedia\n"), std::string::npos) << facts;
  // The second search starts one character after the first hit and must fail, so the page has
  // exactly one such annotation.
  EXPECT_EQ(facts.find("annot 0 /RichMedia", facts.find("annot 0 /RichMedia") + 1), std::string::npos)
      << facts;
  // The script prints the embedded file as hex, so the comparison covers every byte of the clip
  // and not just its length.
  EXPECT_NE(facts.find("clip " + Hex(clip) + "\n"), std::string::npos) << facts;
  EXPECT_NE(facts.find("/Image 32 18"), std::string::npos) << facts;
  EXPECT_NE(facts.find("referenced by /Annot"), std::string::npos) << facts;
  EXPECT_NE(facts.find("fills in appearance"), std::string::npos) << facts;
  // The script lists a parent before its kids. The clip went in at the start of the document, so
  // its InlineShape and Annot come after the first paragraph's P and before the second's.
  EXPECT_NE(facts.find("elements /Sect /P /InlineShape /Annot /P\n"), std::string::npos) << facts;
  // The control's printed placeholder draws one stroke, as the tests that keep it show. No strokes
  // on the page means it was removed and does not lie under the annotation.
  EXPECT_NE(facts.find("strokes 0 0\n"), std::string::npos) << "the placeholder stayed: " << facts;
  EXPECT_TRUE(messages.empty());
}

// The poster file lies in a temporary folder that another session no longer has; the control
// keeps the picture with its properties.
TEST_F(MediaAnnotations, ThePlayerShowsItsPosterAfterThePosterFileIsGone) {
  const com::Dispatch word = StartWord();
  WriteFile(folder / kClipName, PlayableMp4());
  WriteOneColourPng(folder / "poster.png", 32, 18, 200, 30, 30);
  ASSERT_EQ(InsertClip(word, folder / kClipName, folder / "poster.png", folder / "with-clip.docx"), 1);
  const com::Dispatch document = OpenForEditing(word, folder / "with-clip.docx");
  // Word is reached by member name here: the first inline shape, then its OLEFormat, then Object,
  // which is the player control itself.
  const com::Dispatch shape(com::Dispatch(document.Get<com::Ptr<com::IDispatch>>(u"InlineShapes"))
                                .Call<com::Ptr<com::IDispatch>>(u"Item", 1));
  const com::Dispatch player(com::Dispatch(shape.Get<com::Ptr<com::IDispatch>>(u"OLEFormat"))
                                 .Get<com::Ptr<com::IDispatch>>(u"Object"));
  // The control's Base property holds the poster's path in Windows form, so it is converted before
  // the file system can use it.
  const std::optional<std::string> poster = win::ToNativePath(player.Get<std::u16string>(u"Base"));
  // The value 0 closes without saving, so the conversion below reads the document just as
  // InsertClip stored it.
  document.Call(u"Close", 0);
  // fs::remove returns true only when it deleted something. The assertion therefore proves that
  // the poster file existed until now and is gone before the conversion.
  ASSERT_TRUE(poster && fs::remove(*poster));
  ASSERT_TRUE(ConvertDocument(word, folder / "with-clip.docx", folder / "with-clip.pdf"));
  const std::string facts = RunPythonOn(kAnnotationFacts, folder / "with-clip.pdf");
  EXPECT_NE(facts.find("/Image 32 18"), std::string::npos) << facts;
}

// PDF/A does not allow rich media annotations, so the printed placeholder has to remain as the
// only trace of the clip on the page.
TEST_F(MediaAnnotations, UnderPdfANoRichMediaAnnotationIsWrittenAndThePlaceholderStays) {
  const com::Dispatch word = StartWord();
  WriteFile(folder / kClipName, PlayableMp4());
  ASSERT_EQ(InsertClip(word, folder / kClipName, {}, folder / "with-clip.docx"), 1);
  ASSERT_TRUE(ConvertDocument(word, folder / "with-clip.docx", folder / "pdfa.pdf", {.conformance = 2}));
  EXPECT_TRUE(QpdfChecks(folder / "pdfa.pdf"));
  const std::string facts = RunPythonOn(kAnnotationFacts, folder / "pdfa.pdf");
  // The search is case-sensitive. It matches the script's own "annot" lines but not the /Annot
  // structure type, which may still be listed among the elements.
  EXPECT_EQ(facts.find("annot"), std::string::npos) << facts;
  EXPECT_NE(facts.find("strokes 0 1\n"), std::string::npos) << facts;
}

// Without its clip the player gets no annotation, so its printed picture keeps its place and tags.
TEST_F(MediaAnnotations, APlayerWhoseClipIsGoneKeepsItsPrintedPicture) {
  const com::Dispatch word = StartWord();
  WriteFile(folder / kClipName, PlayableMp4());
  ASSERT_EQ(InsertClip(word, folder / kClipName, {}, folder / "with-clip.docx"), 1);
  // The clip is deleted only after the insertion, which needs it. The saved document is then left
  // pointing to a file that no longer exists.
  fs::remove(folder / kClipName);
  ASSERT_TRUE(ConvertDocument(word, folder / "with-clip.docx", folder / "no-clip.pdf"));
  EXPECT_TRUE(QpdfChecks(folder / "no-clip.pdf"));
  // The added lines print what each Annot element holds. A whole number among the kids is a
  // marked-content id, meaning page content; other kids are shown by their /Type.
  const std::string facts = RunPythonOn(kAnnotationFacts + std::string(R"(
for kind, element in elements:
    if kind == '/Annot':
        print('annot element kids', ' '.join('MCID' if isinstance(k, int) else str(k.get('/Type')) for k in
              (element.K if isinstance(element.K, pikepdf.Array) else [element.K])))
)"),
                                        folder / "no-clip.pdf");
  // Searching for "annot 0" and not just "annot" matters here, because the added script prints
  // lines that start with "annot element".
  EXPECT_EQ(facts.find("annot 0"), std::string::npos) << facts;
  EXPECT_NE(facts.find("strokes 0 1\n"), std::string::npos) << facts;
  // With no annotation to refer to, the Annot element keeps the picture's marked content, so the
  // stroke on the page stays tagged.
  EXPECT_NE(facts.find("annot element kids MCID"), std::string::npos) << facts;
}

// The views are split over two places: Top and Right are in the stream's view array, while Front,
// the current one, is the annotation's default view and is not repeated in the array.
TEST_F(MediaAnnotations, AModelWithThreeViewsBecomesA3DAnnotationWithTheLaterViewsAndTheCurrentOne) {
  const com::Dispatch word = StartWord();
  const std::string model = "U3D\0opaque model bytes";
  WriteFile(folder / "part.u3d", model);
  ASSERT_EQ(InsertModel(word, folder / "part.u3d", folder / "with-model.docx"), 1);
  ASSERT_TRUE(ConvertDocument(word, folder / "with-model.docx", folder / "model.pdf"));
  EXPECT_TRUE(QpdfChecks(folder / "model.pdf"));
  const std::string facts = RunPythonOn(kAnnotationFacts, folder / "model.pdf");
  EXPECT_NE(facts.find("annot 0 /3D\n"), std::string::npos) << facts;
  EXPECT_NE(facts.find("stream " + Hex(model) + " /U3D\n"), std::string::npos) << facts;
  EXPECT_NE(facts.find("views ['Top', 'Right']\n"), std::string::npos) << facts;
  EXPECT_NE(facts.find("default Front\n"), std::string::npos) << facts;
  // The structure tree must point to the annotation through an object reference, as it does for a
  // clip.
  EXPECT_NE(facts.find("referenced by /Annot"), std::string::npos) << facts;
}

// The missing library affects only the conversion. The insertion still succeeds with one shape,
// and the conversion succeeds too but writes no annotation of any kind.
TEST_F(MediaAnnotations, WithoutThe3DHelperLibraryAModelGetsNoAnnotation) {
  const com::Dispatch word = StartWord(/*with3DSupport=*/false);
  WriteFile(folder / "part.u3d", "U3D model");
  ASSERT_EQ(InsertModel(word, folder / "part.u3d", folder / "with-model.docx"), 1);
  ASSERT_TRUE(ConvertDocument(word, folder / "with-model.docx", folder / "model.pdf"));
  const std::string facts = RunPythonOn(kAnnotationFacts, folder / "model.pdf");
  EXPECT_EQ(facts.find("annot"), std::string::npos) << facts;
}

// The dialog refuses a clip that would need transcoding and says why; a clip that is gone is
// refused by the insertion. Either way the document is left as it was.
TEST_F(MediaAnnotations, AMissingOrRefusedClipLeavesTheDocumentUnchangedWithAMessage) {
  const com::Dispatch word = StartWord();
  WriteFile(folder / "needs-transcoding.avi", "RIFF....AVI ");
  // The first file exists but has a format the dialog refuses; the second is never created, so the
  // insertion refuses it. Each case names a piece of the message expected.
  const struct {
    fs::path clip;
    std::u16string says;
  } cases[] = {{folder / "needs-transcoding.avi", u"transcoded"}, {folder / "gone.mp4", u"does not exist"}};
  for (const auto& refused : cases) {
    // Messages pile up over the loop, so they are cleared to make the count of 1 apply to the
    // current case.
    messages.clear();
    EXPECT_EQ(InsertClip(word, refused.clip, {}, folder / "unchanged.docx"), 0) << refused.clip;
    ASSERT_EQ(messages.size(), 1u) << refused.clip;
    EXPECT_NE(messages[0].find(refused.says), std::u16string::npos) << refused.clip;
  }
  // File names inside a docx package are stored uncompressed, so a plain search of the bytes would
  // find the activeX part of an inserted control.
  EXPECT_EQ(ReadFile(folder / "unchanged.docx").find("activeX"), std::string::npos);
}

/// A player control of a version, standing in for an older install.
class OldPlayer : public com::DispatchObject<OldPlayer, controls::IGlintPlayer> {
 public:
  explicit OldPlayer(int32_t version) : version_(version) {}
  // The table is built once and shared by all instances. It offers GlintVersion alone, which is
  // enough for a version check that comes before any other use of the player.
  static const com::MemberTable& Members() {
    static const com::MemberTable table(u"OldPlayer",
                                        {com::Member<OldPlayer>::Get(u"GlintVersion", &OldPlayer::Version)});
    return table;
  }
  int32_t Version() { return version_; }

 private:
  int32_t version_;
};

// Versions below 9 are refused before the dialog is shown.
TEST_F(MediaAnnotations, APlayerOlderThanVersion9IsRefusedWithAMessage) {
  const com::Dispatch word = StartWord();
  WriteFile(folder / kClipName, PlayableMp4());
  // Takes over the player's ProgID, so creating a player yields this old one. The major version is
  // in the upper 16 bits: 0x0008FFFF is the highest version 8 and one below 0x00090000, where
  // version 9 starts.
  com::RegisterClassFactory(controls::kPlayerProgId,
                            com::GuidFromText("{3C1B7A42-8E52-4F19-B6D3-7A2E5C9D0F61}"),
                            [] { return com::Ptr<com::IUnknown>(com::Make<OldPlayer>(0x0008FFFF).Get()); });
  EXPECT_EQ(InsertClip(word, folder / kClipName, {}, folder / "unchanged.docx"), 0);
  // Registers the usual control classes again so that later tests do not get the old player. It
  // comes before the assertion below, which would leave the test on failure and skip it.
  standins::word::RegisterControlClasses();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(u"too old"), std::u16string::npos);
}

// No choice is offered before the export runs, and the dialog then counts as cancelled. Unlike a
// refusal, this gives no message.
TEST_F(MediaAnnotations, ACancelledDialogInsertsNothingAndSaysNothing) {
  const com::Dispatch word = StartWord();
  const com::Dispatch document = OpenForEditing(word, folder / "report.docx");
  VellumixAddMediaInOffice(word.Raw());
  EXPECT_EQ(InlineShapeCount(document), 0);
  EXPECT_TRUE(messages.empty());
  // Saved would turn false after any edit, so this also catches a change that leaves no shape
  // behind.
  EXPECT_TRUE(document.Get<bool>(u"Saved"));
  document.Call(u"Close", 0);
}

}  // namespace
}  // namespace media_test
