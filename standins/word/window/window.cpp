/*
 * Answers the automation calls on a document's window, its panes and its view. The objects hold no
 * settings of their own: each getter and setter goes through State() to the one window state of
 * the document, so two View objects made by separate calls read and write the same values. Window
 * hands out panes, views and the selection, and a pane leads back to that same view and selection.
 * Most setters just store a value. Setting SeekView does more, as it finds or opens a story and
 * moves the document's selection into it.
 */
#include "standins/word/window/window.h"

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/word/application/application_state.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document.h"
#include "standins/word/sections/sections.h"
#include "standins/word/selection/selection.h"

namespace standins::word {
namespace {

using ::word::WdSeekView;

/// The story a seek view edits, for the section of the selection; null for the main text.
document::Story* StoryOfView(DocumentState& document, WdSeekView view) {
  document::Document& model = document.Model();
  const SelectionState& selection = document.Selection();
  // Section positions are looked up only in the main text. When the selection is in another story,
  // such as a header, its offset says nothing about sections, so index 0, the first section, is
  // used.
  const size_t section =
      &selection.span.Story() == &model.Main() ? model.SectionIndexAt(selection.span.Start()) : 0;
  // Shared by the header and footer cases below. It either returns a story or fails, so null can
  // only come from the notes cases or an unlisted view.
  const auto headerOrFooter = [&](document::StoryKind kind, document::HeaderFooterType type) {
    document::Story* story = model.HeaderFooterOf(section, kind, type);
    // A story without paragraphs is treated like an absent one, since the caller needs a place to
    // put the selection.
    if (story != nullptr && story->ParagraphCount() != 0) return story;
    // Word opens an empty header or footer that the section shows but the document lacks.
    if (!SectionShows(model, section, type)) Fail(kCommandFailed, "the section shows no such story");
    // Only the kind is passed on, so the section and type decide whether this line is reached but
    // not which empty story comes back.
    return &model.EmptyHeaderFooter(kind);
  };
  // The current-page views take the same story as the primary ones; no page is worked out from the
  // selection.
  switch (view) {
    case WdSeekView::MainDocument:
      return &model.Main();
    case WdSeekView::PrimaryHeader:
    case WdSeekView::CurrentPageHeader:
      return headerOrFooter(document::StoryKind::Header, document::HeaderFooterType::Default);
    case WdSeekView::FirstPageHeader:
      return headerOrFooter(document::StoryKind::Header, document::HeaderFooterType::First);
    case WdSeekView::EvenPagesHeader:
      return headerOrFooter(document::StoryKind::Header, document::HeaderFooterType::Even);
    case WdSeekView::PrimaryFooter:
    case WdSeekView::CurrentPageFooter:
      return headerOrFooter(document::StoryKind::Footer, document::HeaderFooterType::Default);
    case WdSeekView::FirstPageFooter:
      return headerOrFooter(document::StoryKind::Footer, document::HeaderFooterType::First);
    case WdSeekView::EvenPagesFooter:
      return headerOrFooter(document::StoryKind::Footer, document::HeaderFooterType::Even);
    case WdSeekView::Footnotes:
      // The pointer goes back as it is, so a null here becomes the "no such story" failure in
      // SetSeekView.
      return model.Footnotes();
    case WdSeekView::Endnotes:
      return model.Endnotes();
  }
  // Reached when the caller's number, cast to WdSeekView, matches none of the cases.
  return nullptr;
}

}  // namespace

const com::MemberTable& Window::Members() {
  using M = com::Member<Window>;
  // Built on the first call and then shared by all windows, as a function-local static.
  static const com::MemberTable table(
      u"Window", EitherWay({
                     M::Property(u"Caption", &Window::Caption, &Window::SetCaption),
                     M::Property(u"WindowState", &Window::WindowState, &Window::SetWindowState),
                     M::Property(u"EnvelopeVisible", &Window::EnvelopeVisible, &Window::SetEnvelopeVisible),
                     M::Method(u"Activate", &Window::Activate),
                     M::Get(u"Selection", &Window::Selection),
                     M::Get(u"View", &Window::View),
                     M::Get(u"Panes", &Window::Panes),
                     M::Get(u"ActivePane", &Window::ActivePane),
                     M::Get(u"Document", &Window::Document),
                 }));
  return table;
}

// An empty caption means none was set, so the document's name is shown. Setting the caption to an
// empty string therefore brings the name back.
std::u16string Window::Caption() {
  DocumentState& document = State();
  return document.Window().caption.empty() ? document.Name() : document.Window().caption;
}

void Window::SetCaption(const std::u16string& caption) { State().Window().caption = caption; }

int32_t Window::WindowState() { return State().Window().windowState; }

bool Window::EnvelopeVisible() { return State().Window().envelopeVisible; }

void Window::SetEnvelopeVisible(bool visible) { State().Window().envelopeVisible = visible; }

void Window::SetWindowState(int32_t state) { State().Window().windowState = state; }

// Does nothing when the document has no application to activate it in.
void Window::Activate() {
  if (auto application = State().Application()) application->Activate(Shared());
}

// State() runs first and its result is dropped; if it throws, no object is made. The other getters
// that use this comma form work the same way.
com::Ptr<com::IDispatch> Window::Selection() { return (State(), NewSelection(Shared())); }

// The word class is needed because the method View hides the type of that name inside Window;
// Panes below has the same need.
com::Ptr<com::IDispatch> Window::View() { return (State(), com::Make<class View>(Shared())); }

com::Ptr<com::IDispatch> Window::Panes() { return (State(), com::Make<class Panes>(Shared())); }

com::Ptr<com::IDispatch> Window::ActivePane() { return (State(), com::Make<Pane>(Shared())); }

com::Ptr<com::IDispatch> Window::Document() { return (State(), NewDocumentObject(Shared())); }

const com::MemberTable& Panes::Members() {
  using M = com::Member<Panes>;
  // Item carries DISPID_VALUE, which makes it the default member: a script's Panes(1) means
  // Panes.Item(1).
  static const com::MemberTable table(u"Panes", EitherWay({
                                                    M::Get(u"Count", &Panes::Count),
                                                    M::Method(u"Item", com::DISPID_VALUE, &Panes::Item),
                                                }));
  return table;
}

// Indexes start at 1 and there is one pane, so 1 succeeds while 0 and 2 both fail.
com::Ptr<com::IDispatch> Panes::Item(int32_t index) {
  if (index != 1) NoSuchMember("no such pane");
  return com::Make<Pane>(Shared());
}

const com::MemberTable& Pane::Members() {
  using M = com::Member<Pane>;
  static const com::MemberTable table(u"Pane", EitherWay({
                                                   M::Get(u"View", &Pane::View),
                                                   M::Get(u"Selection", &Pane::Selection),
                                                   M::Method(u"Close", &Pane::Close),
                                               }));
  return table;
}

com::Ptr<com::IDispatch> Pane::View() { return (State(), com::Make<class View>(Shared())); }

com::Ptr<com::IDispatch> Pane::Selection() { return (State(), NewSelection(Shared())); }

// Fails on each call and changes nothing.
void Pane::Close() { Fail(kCommandFailed, "the main pane cannot be closed"); }

const com::MemberTable& View::Members() {
  using M = com::Member<View>;
  using V = View;
  static const com::MemberTable table(
      u"View", EitherWay({
                   M::Property(u"Type", &V::Type, &V::SetType),
                   M::Property(u"SeekView", &V::SeekView, &V::SetSeekView),
                   M::Property(u"ShowHiddenText", &V::ShowHiddenText, &V::SetShowHiddenText),
                   M::Property(u"ShowFieldCodes", &V::ShowFieldCodes, &V::SetShowFieldCodes),
                   M::Property(u"ShowAll", &V::ShowAll, &V::SetShowAll),
                   M::Property(u"ShowParagraphs", &V::ShowParagraphs, &V::SetShowParagraphs),
                   M::Property(u"ShowTabs", &V::ShowTabs, &V::SetShowTabs),
                   M::Property(u"ShowSpaces", &V::ShowSpaces, &V::SetShowSpaces),
                   M::Property(u"ShowHyphens", &V::ShowHyphens, &V::SetShowHyphens),
                   M::Property(u"Draft", &V::Draft, &V::SetDraft),
                   M::Property(u"SplitSpecial", &V::SplitSpecial, &V::SetSplitSpecial),
                   M::Property(u"ShowXMLMarkup", &V::ShowXMLMarkup, &V::SetShowXMLMarkup),
                   M::Property(u"ShowRevisionsAndComments", &V::ShowRevisionsAndComments,
                               &V::SetShowRevisionsAndComments),
                   M::Property(u"RevisionsView", &V::RevisionsView, &V::SetRevisionsView),
                   M::Property(u"ShowComments", &V::ShowComments, &V::SetShowComments),
               }));
  return table;
}

int32_t View::Type() { return static_cast<int32_t>(State().Window().view.type); }
void View::SetType(int32_t type) { State().Window().view.type = static_cast<::word::WdViewType>(type); }
// Gives the last view that was set, without checking where the selection is now.
int32_t View::SeekView() { return static_cast<int32_t>(State().Window().view.seekView); }

// The story is resolved before anything is changed, so a failed seek leaves both the selection and
// the stored view as they were.
void View::SetSeekView(int32_t view) {
  DocumentState& document = State();
  const auto seek = static_cast<WdSeekView>(view);
  document::Story* story = StoryOfView(document, seek);
  if (story == nullptr) Fail(kCommandFailed, "the document has no such story");
  SelectionState& selection = document.Selection();
  // A selected shape is dropped, so that the selection is the text span alone.
  selection.shape = nullptr;
  // Start and end are both 0: an insertion point at the start of the story, with nothing selected.
  selection.span.MoveTo(*story, 0, 0);
  // The requested value is stored, not the story it led to: after CurrentPageHeader is set,
  // SeekView returns CurrentPageHeader and not PrimaryHeader.
  document.Window().view.seekView = seek;
}

// Kept as a number, unlike the true-or-false switches below.
int32_t View::ShowXMLMarkup() { return State().Window().view.showXmlMarkup; }
void View::SetShowXMLMarkup(int32_t value) { State().Window().view.showXmlMarkup = value; }
bool View::ShowHiddenText() { return State().Window().view.showHiddenText; }
void View::SetShowHiddenText(bool value) { State().Window().view.showHiddenText = value; }
bool View::ShowFieldCodes() { return State().Window().view.showFieldCodes; }
void View::SetShowFieldCodes(bool value) { State().Window().view.showFieldCodes = value; }
// A switch of its own: setting it leaves the stored values for paragraphs, tabs, spaces and
// hyphens alone, and their getters don't consult it.
bool View::ShowAll() { return State().Window().view.showAll; }
void View::SetShowAll(bool value) { State().Window().view.showAll = value; }
bool View::ShowParagraphs() { return State().Window().view.showParagraphs; }
void View::SetShowParagraphs(bool value) { State().Window().view.showParagraphs = value; }
bool View::ShowTabs() { return State().Window().view.showTabs; }
void View::SetShowTabs(bool value) { State().Window().view.showTabs = value; }
bool View::ShowSpaces() { return State().Window().view.showSpaces; }
void View::SetShowSpaces(bool value) { State().Window().view.showSpaces = value; }
bool View::ShowHyphens() { return State().Window().view.showHyphens; }
void View::SetShowHyphens(bool value) { State().Window().view.showHyphens = value; }
bool View::Draft() { return State().Window().view.draft; }
void View::SetDraft(bool value) { State().Window().view.draft = value; }
int32_t View::SplitSpecial() { return State().Window().view.splitSpecial; }
// Only the number is stored; no pane is opened, and Panes still counts 1.
void View::SetSplitSpecial(int32_t value) { State().Window().view.splitSpecial = value; }
bool View::ShowRevisionsAndComments() { return State().Window().view.showRevisionsAndComments; }
void View::SetShowRevisionsAndComments(bool value) { State().Window().view.showRevisionsAndComments = value; }
int32_t View::RevisionsView() { return State().Window().view.revisionsView; }
void View::SetRevisionsView(int32_t value) { State().Window().view.revisionsView = value; }
// Stored apart from ShowRevisionsAndComments, so turning one off does not change what the other
// returns.
bool View::ShowComments() { return State().Window().view.showComments; }
void View::SetShowComments(bool value) { State().Window().view.showComments = value; }

}  // namespace standins::word
