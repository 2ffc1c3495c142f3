#include "module/mailmerge/record_marker_run.h"

#include "module/include/errors/swallow.h"
#include "module/mailmerge/merge_addin.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"

namespace vlmx {

namespace {

/// The marker font; a zero-width font, so that the marker prints invisibly.
constexpr char16_t kMarkerFont[] = u"DOVovadA";
constexpr float kMarkerSize = 1.0f;
constexpr char16_t kParagraphMark[] = u"\r";

/// A selection collapsed at the start of the active document's first paragraph.
word::Selection SelectDocumentStart(const word::Application& application) {
  application.ActiveDocument().Paragraphs().Item(1).Range().Select();
  const word::Selection selection = application.ActiveWindow().Selection();
  selection.Collapse(word::WdCollapseDirection::Start);
  return selection;
}

/// Moves the insertion point past the leading empty paragraphs; it stops where moving down no
/// longer advances (the last paragraph of a document of empty paragraphs).
void SkipLeadingEmptyParagraphs(const word::Selection& selection) {
  int32_t previous = 0;
  while (selection.Characters().Item(1).Text() == kParagraphMark) {
    selection.MoveDown(word::WdUnits::Paragraph, 1);
    const int32_t start = selection.Start();
    if (start <= previous) return;
    previous = start;
  }
}

void FormatAsMarker(const word::Selection& selection) {
  const com::Dispatch font = selection.Font();
  font.Put(u"Name", kMarkerFont);
  font.Put(u"NameAscii", kMarkerFont);
  font.Put(u"Size", kMarkerSize);
  font.Put(u"Bold", 0);
  font.Put(u"Italic", 0);
  font.Put(u"Underline", 0);
  font.Put(u"StrikeThrough", 0);
  font.Put(u"Outline", 0);
  font.Put(u"Spacing", 0.0f);
  font.Put(u"Shadow", 0);
  Swallow(ErrorKinds::Com, "InsertRecordMarkerRun",
          [&] { com::Dispatch(selection.ParagraphFormat()).Put(u"AddSpaceBetweenFarEastAndAlpha", 0); });
}

bool StartsWithMarker(const word::Selection& selection) {
  return selection.Font().Name() == kMarkerFont && selection.Text() == kRecordMarkerText;
}

/// Deletes the markers at the insertion place of the active document.
void DeleteMarkersAtStart(const word::Application& application) {
  while (true) {
    const word::Selection selection = SelectDocumentStart(application);
    SkipLeadingEmptyParagraphs(selection);
    merge_status::Repaint();
    if (!StartsWithMarker(selection)) return;
    selection.Delete();
  }
}

/// The position from 1 of the open document with that full name; 0 when there is none.
int32_t FindDocument(const word::Documents& documents, int32_t count, std::u16string_view fullName) {
  for (int32_t i = 1; i <= count; ++i) {
    const bool matches = SwallowOr(ErrorKinds::Com, "RemoveRecordMarkerRuns", false,
                                   [&] { return documents.Item(i).FullName() == fullName; });
    if (matches) return i;
  }
  return 0;
}

bool IsMainDocumentWithSource(const word::Document& document) {
  return word::MailMergeOf(document).State() == word::WdMailMergeState::MainAndDataSource;
}

}  // namespace

int32_t InsertRecordMarkerRun(const word::Application& application) {
  return SwallowOr(ErrorKinds::Any, "InsertRecordMarkerRun", 1, [&] {
    const word::Selection selection = SelectDocumentStart(application);
    SkipLeadingEmptyParagraphs(selection);
    FormatAsMarker(selection);
    selection.TypeText(kRecordMarkerText);
    return 0;
  });
}

int32_t RemoveRecordMarkerRuns(const word::Application& application, std::u16string_view fullName) {
  const word::Documents documents = application.Documents();
  const int32_t count = documents.Count();
  if (count == 0) return 1;
  const int32_t index = FindDocument(documents, count, fullName);
  if (index == 0) return 1;
  return SwallowOr(ErrorKinds::Com, "RemoveRecordMarkerRuns", 1, [&] {
    if (!IsMainDocumentWithSource(application.ActiveDocument())) return 1;
    documents.Item(index).Activate();
    merge_status::Repaint();
    DeleteMarkersAtStart(application);
    application.ActiveDocument().SetSaved(true);
    return 0;
  });
}

}  // namespace vlmx
