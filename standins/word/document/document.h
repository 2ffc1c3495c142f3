// Document: one open document, and its StoryRanges.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"
#include "standins/word/core/document_bound.h"

namespace standins::word {

/// Word's Document object.
class Document : public com::DispatchObject<Document>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  /// Also answers the engine's document source (engine_source.h), as a separate object.
  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;

  std::u16string Name();
  std::u16string FullName();
  std::u16string Path();
  bool Saved();
  void SetSaved(bool saved);
  bool ReadOnly();
  bool TrackRevisions();
  void SetTrackRevisions(bool track);
  int32_t ProtectionType();
  /// Whether saving over the file needs the write password.
  bool WriteReserved();
  /// Whether opening the file needs a password: never for a package that opened without one.
  bool HasPassword();
  /// Sets the write password; an empty one removes it.
  void SetWritePassword(const std::u16string& password);
  int32_t SaveFormat();
  bool FormsDesign();
  void ToggleFormsDesign();

  void Activate();
  void Save();
  /// Saves as .docx or filtered HTML under a new name, which the document then carries; other
  /// formats fail.
  void SaveAs2(const std::u16string& fileName, std::optional<int32_t> fileFormat);
  /// SaveAs with the arguments up to AddToRecentFiles; a password or comment lock cannot be
  /// written here and fails.
  void SaveAs(const std::u16string& fileName, std::optional<int32_t> fileFormat,
              std::optional<com::Variant> lockComments, std::optional<com::Variant> password,
              std::optional<bool> addToRecentFiles);
  /// Closes the document; with changes to save, SaveChanges must say what to do with them.
  void Close(std::optional<int32_t> saveChanges, std::optional<com::Variant> originalFormat,
             std::optional<com::Variant> routeDocument);
  void UndoClear();
  bool Undo(std::optional<int32_t> times);
  /// One statistic of the document (WdStatistic); only the number of pages is counted here.
  int32_t ComputeStatistics(int32_t statistic, std::optional<bool> includeNotes);

  com::Ptr<com::IDispatch> Range(std::optional<int32_t> start, std::optional<int32_t> end);
  com::Ptr<com::IDispatch> Content();
  com::Ptr<com::IDispatch> Paragraphs();
  com::Ptr<com::IDispatch> Words();
  com::Ptr<com::IDispatch> Sections();
  com::Ptr<com::IDispatch> Tables();
  com::Ptr<com::IDispatch> Shapes();
  com::Ptr<com::IDispatch> InlineShapes();
  com::Ptr<com::IDispatch> Fields();
  com::Ptr<com::IDispatch> Hyperlinks();
  com::Ptr<com::IDispatch> Bookmarks();
  com::Ptr<com::IDispatch> Footnotes();
  com::Ptr<com::IDispatch> Endnotes();
  com::Ptr<com::IDispatch> Comments();
  com::Ptr<com::IDispatch> StoryRanges();
  com::Ptr<com::IDispatch> Styles();
  com::Ptr<com::IDispatch> Lists();
  com::Ptr<com::IDispatch> ListTemplates();
  com::Ptr<com::IDispatch> Frames();
  com::Ptr<com::IDispatch> Subdocuments();
  com::Ptr<com::IDispatch> Revisions();
  /// Whether tracked changes print as markup (Word's default: yes).
  bool PrintRevisions();
  void SetPrintRevisions(bool print);
  /// The layout is made anew whenever it is asked for, so there is nothing to repaginate.
  void Repaginate() {}
  com::Ptr<com::IDispatch> TablesOfContents();
  /// The page background shape.
  com::Ptr<com::IDispatch> Background();
  com::Ptr<com::IDispatch> PageSetup();
  com::Ptr<com::IDispatch> ActiveWindow();
  com::Ptr<com::IDispatch> Application();
  com::Ptr<com::IDispatch> BuiltInDocumentProperties();
  com::Ptr<com::IDispatch> CustomDocumentProperties();
  com::Ptr<com::IDispatch> MailMerge();
  /// Whether the file carries its TrueType fonts.
  bool EmbedTrueTypeFonts();
  /// The font of the document's equations.
  std::u16string OMathFontName();
  /// The file's compatibility mode (12 for a file that names none, 15 for current files).
  int32_t CompatibilityMode();

 private:
  /// Writes the document to a file: a Word 97-2003 document for format 0, else a .docx.
  void SaveTo(const std::u16string& windowsPath, int32_t format);
  void SaveAsFilteredHtml(const std::u16string& fileName);
};

/// The stories of a document by type.
class StoryRanges : public com::DispatchObject<StoryRanges>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  int32_t Count();
  /// The first story of a type; fails when the document has none.
  com::Ptr<com::IDispatch> Item(int32_t type);
};

/// The Document object of a document.
com::Ptr<com::IDispatch> NewDocumentObject(const std::shared_ptr<DocumentState>& document);

}  // namespace standins::word
