// One open document: its model, editor, layout, window and undo steps, shared by its objects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "standins/document/edit/editor.h"
#include "standins/word/document/undo_log.h"
#include "standins/word/fields/field_places.h"
#include "standins/word/font/recent_runs.h"
#include "standins/word/lists/list_label_cache.h"
#include "standins/word/notes/note_order.h"
#include "standins/word/selection/selection_state.h"
#include "standins/word/tables/table_order.h"
#include "standins/word/window/window_state.h"

namespace standins::document {
class Document;
class Field;
class Story;
}  // namespace standins::document

namespace standins::layout {
class LayoutBinding;
class DocumentLayout;
}  // namespace standins::layout

namespace standins::word {

class ApplicationState;
struct MailMergeState;

/// Reads a document's model from its file; throws com::Error as Documents.Open does.
using ModelReader = std::function<std::unique_ptr<document::Document>()>;

/// An open document. Objects keep it alive; once closed, every call through it fails.
///
/// A document may be opened before its file is read: its name, views, windows, Saved and Close
/// need no content, and the first call that does need it (the model, the editor, the selection,
/// the layout) reads the file then. Should that read fail, the call fails as the open would have
/// and the document is closed.
class DocumentState : public std::enable_shared_from_this<DocumentState> {
 public:
  /// A document whose model is read already.
  DocumentState(std::weak_ptr<ApplicationState> application, std::unique_ptr<document::Document> model,
                std::u16string fullName);
  /// A document whose model `reader` reads when it is first needed.
  DocumentState(std::weak_ptr<ApplicationState> application, ModelReader reader, std::u16string fullName);
  ~DocumentState();
  DocumentState(const DocumentState&) = delete;
  DocumentState& operator=(const DocumentState&) = delete;

  /// Fails with com::Error once the document is closed; reads nothing.
  void CheckOpen() const;
  /// The model, read now if it was not yet; throws com::Error once the document is closed or
  /// when its put-off read fails.
  document::Document& Model();
  document::Editor& Editor();
  document::Story& MainStory();
  /// The window's one selection.
  SelectionState& Selection();
  /// The one layout that the position queries read, made when first asked for.
  layout::DocumentLayout& Layout();
  /// Lets go of the layout and all it holds; the next `Layout` lays the document out afresh.
  void ReleaseLayout();
  WindowState& Window() { return window_; }
  UndoLog& Undo() { return undo_; }
  /// The order of each story's fields.
  FieldOrder& Fields();
  /// The top tables of each story's segments.
  TableOrder& Tables() { return tables_; }
  /// The fields whose codes are shown instead of their results.
  std::set<const document::Field*>& FieldsShowingCodes() { return codesShown_; }
  /// The list labels of each story, so that asking for one label does not count a whole story.
  ListLabelCache& ListLabels() { return listLabels_; }
  /// The document's notes in order, so that asking for them once per note does not place them all.
  NoteOrder& Notes() { return notes_; }
  /// The runs of the span whose font was read last.
  RecentRuns& FontRuns() { return fontRuns_; }
  /// Whether Bookmarks counts and walks hidden bookmarks.
  bool showHiddenBookmarks = false;
  bool trackRevisions = false;
  bool readOnly = false;
  bool formsDesign = false;
  bool printRevisions = true;  ///< Document.PrintRevisions.
  /// The mail merge of a main document, made when first asked for.
  std::shared_ptr<MailMergeState> mailMerge;
  /// The application, or null when it is gone.
  std::shared_ptr<ApplicationState> Application() const { return application_.lock(); }

  /// The Windows path of the file ("" for a document never saved).
  const std::u16string& FullName() const { return fullName_; }
  std::u16string Name() const;
  std::u16string Path() const;
  void Rename(std::u16string fullName);
  /// The file format the document is saved in (wdFormatDocumentDefault unless saved otherwise).
  int32_t SaveFormat() const { return saveFormat_; }
  void SetSaveFormat(int32_t format) { saveFormat_ = format; }

  /// Whether nothing changed since the document was opened or last saved.
  bool Saved() const;
  void SetSaved(bool saved);
  /// Whether saving over the file needs the write password.
  bool WriteReserved();
  /// Sets or removes the write password; before the read, the read file takes it.
  void SetWriteReserved(bool reserved);

  bool Closed() const { return closed_; }
  /// Marks the document closed; its model is kept until the last object lets go.
  void MarkClosed();

 private:
  struct Content;
  Content& EnsureRead();
  /// Passes what was set before the read on to the model just read.
  void GiveUnreadSettings(document::Document& model) const;
  /// Closes the document and lets the application forget it, after a read that failed.
  void CloseUnread();

  std::weak_ptr<ApplicationState> application_;
  /// The model and what is built over it; null until the file is read.
  std::unique_ptr<Content> content_;
  ModelReader reader_;
  /// What was set before the read, which the model takes once it is read.
  struct UnreadSettings {
    bool saved = true;
    std::optional<bool> writeReserved;
  } unread_;
  std::unique_ptr<layout::LayoutBinding> layout_;
  WindowState window_;
  UndoLog undo_;
  TableOrder tables_;
  std::set<const document::Field*> codesShown_;
  ListLabelCache listLabels_;
  NoteOrder notes_;
  RecentRuns fontRuns_;
  std::u16string fullName_;
  int32_t saveFormat_;
  bool closed_ = false;
};

}  // namespace standins::word
