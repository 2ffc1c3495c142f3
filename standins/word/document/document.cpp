/*
 * Carries out the calls a script makes on a document: reading its state, saving and closing it,
 * and handing out its collections. The objects made here are thin; what they read and change lives
 * in the shared DocumentState and its model, reached through State() and Model(), and State()
 * throws once the document is closed. The save calls meet in SaveTo, except for filtered HTML,
 * which has its own writer. Collections are made anew on each request, many of them over the main
 * story from 0 to its length.
 */
#include "standins/word/document/document.h"

#include "standins/layout/document_layout.h"

#include <algorithm>
#include <fstream>

#include "platform/win/paths.h"
#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/document/package/package_error.h"
#include "standins/document/word97/word97_file.h"
#include "standins/word/application/application.h"
#include "standins/word/application/application_state.h"
#include "standins/word/bookmarks/bookmarks.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document_properties.h"
#include "standins/word/document/engine_source.h"
#include "standins/word/document/page_background.h"
#include "standins/word/document/print_out.h"
#include "standins/word/document/revisions.h"
#include "standins/word/export/filtered_html.h"
#include "standins/word/fields/fields.h"
#include "standins/word/fields/hyperlinks.h"
#include "standins/word/fields/tables_of_contents.h"
#include "standins/word/lists/list_templates.h"
#include "standins/word/lists/lists.h"
#include "standins/word/mailmerge/mail_merge.h"
#include "standins/word/notes/notes.h"
#include "standins/word/paragraphs/paragraphs.h"
#include "standins/word/range/range.h"
#include "standins/word/range/stories.h"
#include "standins/word/range/words.h"
#include "standins/word/sections/sections.h"
#include "standins/word/shapes/frames.h"
#include "standins/word/shapes/shapes.h"
#include "standins/word/styles/styles.h"
#include "standins/word/tables/tables.h"
#include "standins/word/window/window.h"

namespace standins::word {
namespace {

using ::word::WdProtectionType;
using ::word::WdSaveFormat;
using ::word::WdSaveOptions;

/// wdStatisticPages.
constexpr int32_t kStatisticPages = 2;

/// wdFormatFilteredHTML.
constexpr int32_t kFilteredHtml = static_cast<int32_t>(WdSaveFormat::FilteredHtml);

/// wdFormatXMLDocument and wdFormatDocumentDefault: both save a .docx.
constexpr int32_t kXmlDocument = 12;

/// wdFormatDocument: the Word 97-2003 binary document.
constexpr int32_t kWord97Document = 0;

// Both numbers lead to the same kind of file, so SaveAs2 folds them into kXmlDocument before it
// records the format.
bool WritesDocx(int32_t format) {
  return format == kXmlDocument || format == static_cast<int32_t>(WdSaveFormat::DocumentDefault);
}

// Translates the protection type as the file spells it into Word's number. A name not listed here
// counts as no protection.
int32_t ProtectionOf(const std::string& type) {
  if (type == "readOnly") return static_cast<int32_t>(WdProtectionType::AllowOnlyReading);
  if (type == "comments") return static_cast<int32_t>(WdProtectionType::AllowOnlyComments);
  if (type == "trackedChanges") return static_cast<int32_t>(WdProtectionType::AllowOnlyRevisions);
  if (type == "forms") return static_cast<int32_t>(WdProtectionType::AllowOnlyFormFields);
  return static_cast<int32_t>(WdProtectionType::None);
}

}  // namespace

// The engine's interface is answered by an object made for the request, whose reference Detach
// passes to the caller. All other interfaces, and a null `object`, go to the base class. A closed
// document is tested with Closed() and not State(), because the answer here is an HRESULT and
// State() would throw.
com::HRESULT Document::QueryInterface(const com::IID& iid, void** object) {
  if (object == nullptr || iid != engine::IEngineDocumentSource::Iid)
    return DispatchObject::QueryInterface(iid, object);
  if (Shared()->Closed()) return *object = nullptr, com::E_NOINTERFACE;
  *object = static_cast<engine::IEngineDocumentSource*>(NewEngineSource(Shared()).Detach());
  return com::S_OK;
}

// The table is built on the first call and shared by all Document objects. A script can use a name
// listed here only through its entry, so a new member needs one. EitherWay lets Content be called
// with parentheses and Range be read without them; Name, under DISPID_VALUE, is what the bare
// object yields.
const com::MemberTable& Document::Members() {
  using M = com::Member<Document>;
  using D = Document;
  static const com::MemberTable table(
      u"Document", EitherWay({
                       M::Get(u"Name", com::DISPID_VALUE, &D::Name),
                       M::Get(u"FullName", &D::FullName),
                       M::Get(u"Path", &D::Path),
                       M::Property(u"Saved", &D::Saved, &D::SetSaved),
                       M::Get(u"ReadOnly", &D::ReadOnly),
                       M::Property(u"TrackRevisions", &D::TrackRevisions, &D::SetTrackRevisions),
                       M::Get(u"ProtectionType", &D::ProtectionType),
                       M::Get(u"WriteReserved", &D::WriteReserved),
                       M::Get(u"EmbedTrueTypeFonts", &D::EmbedTrueTypeFonts),
                       M::Get(u"OMathFontName", &D::OMathFontName),
                       M::Get(u"CompatibilityMode", &D::CompatibilityMode),
                       M::Get(u"HasPassword", &D::HasPassword),
                       M::Put(u"WritePassword", &D::SetWritePassword),
                       M::Get(u"SaveFormat", &D::SaveFormat),
                       M::Get(u"FormsDesign", &D::FormsDesign),
                       M::Method(u"ToggleFormsDesign", &D::ToggleFormsDesign),
                       M::Method(u"Activate", &D::Activate),
                       M::Method(u"Save", &D::Save),
                       M::Method(u"SaveAs2", &D::SaveAs2),
                       M::Method(u"SaveAs", &D::SaveAs),
                       M::Method(u"Close", &D::Close),
                       PrintOutMember(),
                       M::Method(u"UndoClear", &D::UndoClear),
                       M::Method(u"Undo", &D::Undo),
                       M::Method(u"ComputeStatistics", &D::ComputeStatistics),
                       M::Method(u"Range", &D::Range),
                       M::Get(u"Content", &D::Content),
                       M::Get(u"Paragraphs", &D::Paragraphs),
                       M::Get(u"Words", &D::Words),
                       M::Get(u"Sections", &D::Sections),
                       M::Get(u"Tables", &D::Tables),
                       M::Get(u"Shapes", &D::Shapes),
                       M::Get(u"InlineShapes", &D::InlineShapes),
                       M::Get(u"Fields", &D::Fields),
                       M::Get(u"Hyperlinks", &D::Hyperlinks),
                       M::Get(u"Bookmarks", &D::Bookmarks),
                       M::Get(u"Footnotes", &D::Footnotes),
                       M::Get(u"Endnotes", &D::Endnotes),
                       M::Get(u"Comments", &D::Comments),
                       M::Get(u"StoryRanges", &D::StoryRanges),
                       M::Get(u"Styles", &D::Styles),
                       M::Get(u"Lists", &D::Lists),
                       M::Get(u"ListTemplates", &D::ListTemplates),
                       M::Get(u"Frames", &D::Frames),
                       M::Get(u"Subdocuments", &D::Subdocuments),
                       M::Get(u"Revisions", &D::Revisions),
                       M::Property(u"PrintRevisions", &D::PrintRevisions, &D::SetPrintRevisions),
                       M::Method(u"Repaginate", &D::Repaginate),
                       M::Get(u"TablesOfContents", &D::TablesOfContents),
                       M::Get(u"Background", &D::Background),
                       M::Get(u"PageSetup", &D::PageSetup),
                       M::Get(u"ActiveWindow", &D::ActiveWindow),
                       M::Get(u"Application", &D::Application),
                       M::Get(u"BuiltInDocumentProperties", &D::BuiltInDocumentProperties),
                       M::Get(u"CustomDocumentProperties", &D::CustomDocumentProperties),
                       M::Get(u"MailMerge", &D::MailMerge),
                   }));
  return table;
}

// State() is asked anew in each of these, so a script that kept the object after closing the
// document gets an error and not stale values.
std::u16string Document::Name() { return State().Name(); }
std::u16string Document::FullName() { return State().FullName(); }
std::u16string Document::Path() { return State().Path(); }
bool Document::Saved() { return State().Saved(); }
void Document::SetSaved(bool saved) { State().SetSaved(saved); }
bool Document::ReadOnly() { return State().readOnly; }
// This flag, like the print and forms design flags below, sits in the shared state, so a change
// made through one Document object shows in another for the same document.
bool Document::TrackRevisions() { return State().trackRevisions; }
void Document::SetTrackRevisions(bool track) { State().trackRevisions = track; }
int32_t Document::ProtectionType() {
  const document::Protection& protection = Model().GetSettings().protection;
  // The stored type counts only while the protection is in force: a file may name "forms" and
  // still answer None when Restricted() is false.
  return protection.Restricted() ? ProtectionOf(protection.type)
                                 : static_cast<int32_t>(WdProtectionType::None);
}
int32_t Document::SaveFormat() { return State().SaveFormat(); }
// The Subdocuments object is given no document, so the State() before the comma is the only check
// that this one is still open.
com::Ptr<com::IDispatch> Document::Subdocuments() { return (State(), com::Make<class Subdocuments>()); }
com::Ptr<com::IDispatch> Document::Revisions() {
  return com::Make<class Revisions>(Shared(), Model().Main(), true);
}
bool Document::PrintRevisions() { return State().printRevisions; }
void Document::SetPrintRevisions(bool print) { State().printRevisions = print; }
bool Document::FormsDesign() { return State().formsDesign; }
void Document::ToggleFormsDesign() { State().formsDesign = !State().formsDesign; }

void Document::Activate() {
  // With the application gone there is nothing to activate and the call does nothing, whereas
  // Application() fails in that case.
  if (auto application = State().Application()) application->Activate(Shared());
}

// Writes the model to a Windows path: in the binary format for kWord97Document, otherwise through
// the model's own SaveFile. Callers must have narrowed `format` to one of the two, as any other
// number would take the second branch. A PackageError is turned into Word's "command failed" with
// its message kept.
void Document::SaveTo(const std::u16string& windowsPath, int32_t format) {
  const std::optional<std::string> native = win::ToNativePath(windowsPath);
  if (!native) Fail(kCommandFailed, "the path names no local file");
  try {
    if (format == kWord97Document) {
      document::word97::SaveWord97File(Model(), *native);
    } else {
      Model().SaveFile(*native);
    }
  } catch (const document::PackageError& error) {
    Fail(kCommandFailed, error.what());
  }
  // Reached only after a complete write, because Fail throws; a failed save leaves the document
  // marked as changed.
  Model().SetSaved(true);
}

// Writes back to the file the document came from or was last saved as. It fails for a document
// that has no file yet and for one opened read-only; SaveAs2 is the way out of both, since it sets
// a name and clears readOnly.
void Document::Save() {
  DocumentState& document = State();
  if (document.FullName().empty()) Fail(kCommandFailed, "the document has no file yet");
  if (document.readOnly) Fail(kCommandFailed, "the document was opened read-only");
  SaveTo(document.FullName(), document.SaveFormat() == kWord97Document ? kWord97Document : kXmlDocument);
}

// An omitted format means .docx. Unsupported formats are refused before anything is written. The
// recorded format is the one actually used: a call with DocumentDefault stores kXmlDocument, and
// that is what SaveFormat() then returns.
void Document::SaveAs2(const std::u16string& fileName, std::optional<int32_t> fileFormat) {
  const int32_t format = fileFormat.value_or(kXmlDocument);
  if (format == kFilteredHtml) return SaveAsFilteredHtml(fileName);
  if (format != kWord97Document && !WritesDocx(format)) Fail(kCommandFailed, "this format cannot be written");
  const int32_t saved = format == kWord97Document ? kWord97Document : kXmlDocument;
  // Must come before the changes below: if the write fails, it throws, and the document keeps its
  // old name, format and read-only state.
  SaveTo(fileName, saved);
  // The document is now the new file, which it may write, whatever it was opened as.
  State().Rename(fileName);
  State().readOnly = false;
  State().SetSaveFormat(saved);
}

void Document::SaveAs(const std::u16string& fileName, std::optional<int32_t> fileFormat,
                      std::optional<com::Variant> lockComments, std::optional<com::Variant> password,
                      std::optional<bool> addToRecentFiles) {
  (void)addToRecentFiles;
  // The test is for presence, not value: any lockComments or password passed on fails the call.
  // Going ahead would leave the caller with an unprotected file where a protected one was asked
  // for.
  if (lockComments || password) Fail(kCommandFailed, "a password or comment lock cannot be saved here");
  SaveAs2(fileName, fileFormat);
}

// The open document takes the HTML file's name and format, as Word's does; its content stays.
void Document::SaveAsFilteredHtml(const std::u16string& fileName) {
  const std::optional<std::string> native = win::ToNativePath(fileName);
  if (!native) Fail(kCommandFailed, "the path names no local file");
  // A failed open is not tested here. The stream then ignores the write and the flush below
  // reports failure, so that one check covers opening, writing and flushing.
  std::ofstream file(*native, std::ios::binary | std::ios::trunc);
  file << FilteredHtml(Model());
  if (!file.flush()) Fail(kCommandFailed, "the HTML file cannot be written");
  // As in SaveAs2, the name and format change only once the file has been written.
  State().Rename(fileName);
  State().SetSaveFormat(kFilteredHtml);
}

// Unsaved changes decide the course. Save writes them first, and if that throws, the document
// stays open; Prompt, also the default when the argument is missing, fails because there is no
// user to ask; any other choice drops the changes. A document without changes closes whatever the
// argument says. The two further arguments are ignored.
void Document::Close(std::optional<int32_t> saveChanges, std::optional<com::Variant>,
                     std::optional<com::Variant>) {
  DocumentState& document = State();
  const auto choice =
      static_cast<WdSaveOptions>(saveChanges.value_or(static_cast<int32_t>(WdSaveOptions::Prompt)));
  if (!document.Saved()) {
    if (choice == WdSaveOptions::Save) Save();
    if (choice == WdSaveOptions::Prompt) Fail(kCommandFailed, "the document has changes and no one to ask");
  }
  // The application is fetched while the document is still open, then told to forget it once it is
  // marked closed. The `document` reference stays valid through Forget even if the application
  // drops its own hold, because this object shares ownership of the state.
  std::shared_ptr<ApplicationState> application = document.Application();
  document.MarkClosed();
  if (application) application->Forget(document);
}

void Document::UndoClear() { State().Undo().Clear(); }

// Without a count, one step is undone.
bool Document::Undo(std::optional<int32_t> times) { return State().Undo().Undo(times.value_or(1)); }

// Out-of-range positions are pulled in, not refused, and the end is held at or after the start. In
// a story of length 100, (120, 50) becomes the empty range at 100, and (10, 5) the empty range at
// 10. Left-out arguments stand for the story's start and end, which is how Content() gets the
// whole text.
com::Ptr<com::IDispatch> Document::Range(std::optional<int32_t> start, std::optional<int32_t> end) {
  document::Story& main = State().MainStory();
  const int32_t from = std::clamp(start.value_or(0), 0, main.Length());
  const int32_t to = std::clamp(end.value_or(main.Length()), from, main.Length());
  return NewRange(Shared(), main, from, to);
}

com::Ptr<com::IDispatch> Document::Content() { return Range(std::nullopt, std::nullopt); }

com::Ptr<com::IDispatch> Document::Paragraphs() {
  document::Story& main = State().MainStory();
  return NewParagraphs(Shared(), main, 0, main.Length());
}

com::Ptr<com::IDispatch> Document::Words() {
  document::Story& main = State().MainStory();
  return com::Make<class Words>(Shared(), main, 0, main.Length());
}

com::Ptr<com::IDispatch> Document::Sections() {
  // The bounds are section indexes from 0 with the last one included: three sections give 0 and 2.
  return com::Make<class Sections>(Shared(), 0, static_cast<int32_t>(Model().Sections().size()) - 1);
}

com::Ptr<com::IDispatch> Document::Tables() {
  document::Story& main = State().MainStory();
  // `class Tables` names the type; the bare word would find this method. The same holds for the
  // other Make calls that carry `class`.
  return com::Make<class Tables>(Shared(), main, TablesIn(main.Body()));
}

com::Ptr<com::IDispatch> Document::Shapes() { return NewShapes(Shared(), State().MainStory()); }

com::Ptr<com::IDispatch> Document::InlineShapes() {
  document::Story& main = State().MainStory();
  return NewInlineShapes(Shared(), main, 0, main.Length());
}

com::Ptr<com::IDispatch> Document::Fields() {
  document::Story& main = State().MainStory();
  return NewFields(Shared(), main, 0, main.Length());
}

com::Ptr<com::IDispatch> Document::Hyperlinks() {
  document::Story& main = State().MainStory();
  return NewHyperlinks(Shared(), main, 0, main.Length());
}

com::Ptr<com::IDispatch> Document::Bookmarks() {
  // Make receives only Shared(), which does not test for a closed document, so State() is called
  // first for its check and its result dropped. The getters below written with the same comma rely
  // on this too; without it they would hand out collections of a closed document.
  return (State(), com::Make<class Bookmarks>(Shared(), nullptr, 0, 0));
}

// The page count comes from the document's layout, not from a number stored in the file. The
// optional second argument has no effect.
int32_t Document::ComputeStatistics(int32_t statistic, std::optional<bool>) {
  if (statistic != kStatisticPages) Fail(kValueOutOfRange, "only the number of pages is counted");
  return State().Layout().PageCount();
}

// Notes and comments are asked for with no story and a zero span, unlike Fields or Paragraphs,
// which pass the main story and its full length.
com::Ptr<com::IDispatch> Document::Footnotes() { return (State(), NewNotes(Shared(), false, nullptr, 0, 0)); }

com::Ptr<com::IDispatch> Document::Endnotes() { return (State(), NewNotes(Shared(), true, nullptr, 0, 0)); }

com::Ptr<com::IDispatch> Document::Comments() { return (State(), NewComments(Shared(), nullptr, 0, 0)); }

com::Ptr<com::IDispatch> Document::StoryRanges() { return (State(), com::Make<class StoryRanges>(Shared())); }

com::Ptr<com::IDispatch> Document::Styles() { return (State(), com::Make<class Styles>(Shared())); }

com::Ptr<com::IDispatch> Document::Lists() { return (State(), NewLists(Shared())); }
com::Ptr<com::IDispatch> Document::ListTemplates() { return (State(), NewListTemplates(Shared())); }

com::Ptr<com::IDispatch> Document::MailMerge() { return (State(), NewMailMerge(Shared())); }

com::Ptr<com::IDispatch> Document::Frames() {
  document::Story& main = State().MainStory();
  return NewFrames(Shared(), main, 0, main.Length());
}

com::Ptr<com::IDispatch> Document::TablesOfContents() { return (State(), NewTablesOfContents(Shared())); }

com::Ptr<com::IDispatch> Document::Background() { return (State(), com::Make<PageBackground>(Shared())); }

com::Ptr<com::IDispatch> Document::PageSetup() { return (State(), NewPageSetup(Shared(), 0)); }

com::Ptr<com::IDispatch> Document::ActiveWindow() { return (State(), com::Make<Window>(Shared())); }

com::Ptr<com::IDispatch> Document::Application() {
  std::shared_ptr<ApplicationState> application = State().Application();
  // The application may have ended while a script still holds the document, so the pointer can be
  // null and is tested before use.
  if (!application) Fail(kObjectDeleted, "the application has quit");
  return NewApplicationObject(application);
}

com::Ptr<com::IDispatch> Document::BuiltInDocumentProperties() {
  return (State(), NewBuiltInProperties(Shared()));
}

const com::MemberTable& StoryRanges::Members() {
  using M = com::Member<StoryRanges>;
  static const com::MemberTable table(u"StoryRanges",
                                      EitherWay({
                                          M::Get(u"Count", &StoryRanges::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &StoryRanges::Item),
                                      }));
  return table;
}

// Counts the kinds of story that are present, not the stories: several headers of one type add 1.
// The loop relies on the type numbers running without a gap from MainText to FirstPageFooter.
int32_t StoryRanges::Count() {
  const document::Document& model = Model();
  int32_t count = 0;
  for (int32_t type = static_cast<int32_t>(::word::WdStoryType::MainText);
       type <= static_cast<int32_t>(::word::WdStoryType::FirstPageFooter); ++type) {
    if (!StoriesOfType(model, type).empty()) ++count;
  }
  return count;
}

// The argument is a story type, not a position up to Count(). With only main text (1) and a
// primary header (7), Count() is 2, yet Item(7) succeeds and Item(2) fails. Where a type has
// several stories, the range covers the first.
com::Ptr<com::IDispatch> StoryRanges::Item(int32_t type) {
  const std::vector<document::Story*> stories = StoriesOfType(Model(), type);
  if (stories.empty()) NoSuchMember("the document has no such story");
  return NewRange(Shared(), *stories.front(), 0, stories.front()->Length());
}

// Each call gives a new object over the same state, so callers must not take two different
// pointers to mean two different documents.
com::Ptr<com::IDispatch> NewDocumentObject(const std::shared_ptr<DocumentState>& document) {
  return com::Make<Document>(document);
}

}  // namespace standins::word
