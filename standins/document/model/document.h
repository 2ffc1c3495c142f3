// An open document: its stories, styles, lists, sections, objects and properties.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standins/document/edit/change.h"
#include "standins/document/model/document_properties.h"
#include "standins/document/model/font_table.h"
#include "standins/document/model/numbering.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/package_additions.h"
#include "standins/document/model/section.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"
#include "standins/document/model/style.h"
#include "standins/document/model/theme.h"

namespace standins::document {

class PartStore;

/// A document read from a .docx package. Reading never touches anything outside the package, and
/// the file is read whole at open: edits reach a file only through Save.
class Document {
 public:
  /// Reads a package from memory; throws PackageError with a one-line reason.
  static std::unique_ptr<Document> Open(std::string_view bytes);
  /// Reads a file; throws PackageError.
  static std::unique_ptr<Document> OpenFile(const std::filesystem::path& path);

  Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  /// The .docx package of the document as it is now.
  std::string SaveToBytes();
  /// Writes the package to `path` (through a temporary file, replaced at the end).
  void SaveFile(const std::filesystem::path& path);

  Story& Main() { return *main_; }
  const Story& Main() const { return *main_; }
  /// The notes, comments and text-box stories; null when the document has none.
  Story* Footnotes() const { return footnotes_.get(); }
  Story* Endnotes() const { return endnotes_.get(); }
  Story* Comments() const { return comments_.get(); }
  Story* TextBoxes() const { return textBoxes_.get(); }
  /// Every header and footer story, in the order of their parts.
  const std::vector<std::unique_ptr<Story>>& HeadersFooters() const { return headersFooters_; }
  /// Makes (or returns) a notes, comments or text-box story.
  Story& EnsureStory(StoryKind kind);
  Story& AddHeaderFooter(StoryKind kind, std::string partName);
  /// An empty header or footer (one empty paragraph) that no section uses, made on the first
  /// request: what Word gives for a primary header or footer that the file lacks. It is not
  /// saved and the layout does not show it.
  Story& EmptyHeaderFooter(StoryKind kind);

  std::vector<Section>& Sections() { return sections_; }
  const std::vector<Section>& Sections() const { return sections_; }
  /// The header or footer that applies to section `index` for `type`, following links to earlier
  /// sections; null when no section up to it has one.
  Story* HeaderFooterOf(size_t index, StoryKind kind, HeaderFooterType type) const;
  /// The section that holds a main-story position.
  size_t SectionIndexAt(int32_t position) const;

  StyleSheet& Styles() { return styles_; }
  const StyleSheet& Styles() const { return styles_; }
  Numbering& Lists() { return numbering_; }
  const Numbering& Lists() const { return numbering_; }
  Theme& GetTheme() { return theme_; }
  const Theme& GetTheme() const { return theme_; }
  FontTable& Fonts() { return fonts_; }
  const FontTable& Fonts() const { return fonts_; }
  CoreProperties& Core() { return core_; }
  AppProperties& App() { return app_; }
  Settings& GetSettings() { return settings_; }
  const Settings& GetSettings() const { return settings_; }

  /// Objects, owned here; their items in the stories point at them.
  Field& NewField();
  Note& NewNote();
  Bookmark& NewBookmark();
  Comment& NewComment();
  ContentControl& NewContentControl();
  /// A shape of the document's list, with an identity of its own.
  Shape& NewShape();
  /// An identity for a group's member, which its group owns.
  int32_t NewShapeIdentity() { return ++lastShapeIdentity_; }
  /// Bookmarks by name, ignoring case; hidden ones ("_Toc...") included.
  Bookmark* FindBookmark(std::u16string_view name) const;
  const std::vector<std::unique_ptr<Bookmark>>& Bookmarks() const { return bookmarks_; }
  const std::vector<std::unique_ptr<Note>>& Notes() const { return notes_; }
  const std::vector<std::unique_ptr<Comment>>& CommentList() const { return comments_list_; }
  const std::vector<std::unique_ptr<Shape>>& ShapeList() const { return shapes_; }
  const std::vector<std::unique_ptr<ContentControl>>& Controls() const { return controls_; }
  /// Forgets a bookmark (after its marks were removed).
  void RemoveBookmark(Bookmark& bookmark);

  /// The bytes and content type of an image part; null when the part is absent or refused.
  const ImageData* Image(const std::string& partName);
  /// The text of a hyperlink relationship of the main part ("rId5" to the address).
  std::u16string ExternalTarget(std::string_view partName, std::string_view relationshipId) const;

  /// Counts every edit; `LayoutCount` only those that can change the layout.
  uint64_t EditCount() const { return edits_; }
  uint64_t LayoutCount() const { return layoutEdits_; }
  /// Whether nothing changed since the document was opened or last saved.
  bool Saved() const { return saved_; }
  void SetSaved(bool saved) { saved_ = saved; }
  void AddObserver(ChangeObserver* observer);
  void RemoveObserver(ChangeObserver* observer);
  /// Records an edit, stamps the paragraph and tells the observers.
  void Notify(const Change& change);

  /// The source package's parts and parsed trees (read/, write/).
  PartStore& Parts() { return *parts_; }
  /// The parts that edits added, which saving writes too.
  PackageAdditions& Additions() { return additions_; }

 private:
  std::unique_ptr<PartStore> parts_;
  PackageAdditions additions_;
  std::unique_ptr<Story> main_, footnotes_, endnotes_, comments_, textBoxes_;
  std::vector<std::unique_ptr<Story>> headersFooters_;
  std::unique_ptr<Story> emptyHeader_, emptyFooter_;
  std::vector<Section> sections_;
  StyleSheet styles_;
  Numbering numbering_;
  Theme theme_;
  FontTable fonts_;
  CoreProperties core_;
  AppProperties app_;
  Settings settings_;
  std::vector<std::unique_ptr<Field>> fields_;
  std::vector<std::unique_ptr<Note>> notes_;
  std::vector<std::unique_ptr<Bookmark>> bookmarks_;
  std::vector<std::unique_ptr<Comment>> comments_list_;
  std::vector<std::unique_ptr<ContentControl>> controls_;
  std::vector<std::unique_ptr<Shape>> shapes_;
  int32_t lastShapeIdentity_ = 0;
  std::map<std::string, std::unique_ptr<ImageData>> images_;
  std::vector<ChangeObserver*> observers_;
  uint64_t edits_ = 0, layoutEdits_ = 0;
  bool saved_ = true;
};

}  // namespace standins::document
