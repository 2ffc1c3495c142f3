// Document, its stories and its properties.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// An open document. Every call fails once it is closed.
class Document : public com::Dispatch {
 public:
  using Dispatch::Dispatch;

  std::u16string Name() const { return Get<std::u16string>(u"Name"); }
  std::u16string FullName() const { return Get<std::u16string>(u"FullName"); }
  std::u16string Path() const { return Get<std::u16string>(u"Path"); }
  bool Saved() const { return Get<bool>(u"Saved"); }
  void SetSaved(bool value) const { Put(u"Saved", value); }
  bool ReadOnly() const { return Get<bool>(u"ReadOnly"); }
  /// Prints the whole document to Word's active printer in the foreground: Background and
  /// PrintToFile 0 (VT_I4), the other sixteen arguments omitted. Returns when Word has handed
  /// the job to the printer.
  void PrintOut() const;
  bool TrackRevisions() const { return Get<bool>(u"TrackRevisions"); }
  void SetTrackRevisions(bool value) const { Put(u"TrackRevisions", value); }
  WdProtectionType ProtectionType() const { return Get<WdProtectionType>(u"ProtectionType"); }
  WdSaveFormat SaveFormat() const { return Get<WdSaveFormat>(u"SaveFormat"); }

  void Activate() const { Call(u"Activate"); }
  void Save() const { Call(u"Save"); }
  /// Saves under a new name (a Windows path) and format, which the document then carries.
  void SaveAs2(std::u16string_view path, std::optional<WdSaveFormat> format = std::nullopt) const {
    Call(u"SaveAs2", path, format);
  }
  void Close(std::optional<WdSaveOptions> saveChanges = std::nullopt) const { Call(u"Close", saveChanges); }
  void UndoClear() const { Call(u"UndoClear"); }
  /// Undoes the last `times` undoable edits; false when there were fewer.
  bool Undo(int32_t times = 1) const { return Call<bool>(u"Undo", times); }
  /// One statistic of the document (WdStatistic: 2 is the number of pages).
  int32_t ComputeStatistics(int32_t statistic) const {
    return Call<int32_t>(u"ComputeStatistics", statistic);
  }

  /// The whole main story, or [start, end) of it.
  word::Range Range(std::optional<int32_t> start = std::nullopt,
                    std::optional<int32_t> end = std::nullopt) const;
  word::Range Content() const;
  word::Paragraphs Paragraphs() const;
  word::Sections Sections() const;
  word::Tables Tables() const;
  word::Shapes Shapes() const;
  word::InlineShapes InlineShapes() const;
  word::Fields Fields() const;
  word::Hyperlinks Hyperlinks() const;
  word::Bookmarks Bookmarks() const;
  word::Footnotes Footnotes() const;
  word::Endnotes Endnotes() const;
  word::Comments Comments() const;
  word::StoryRanges StoryRanges() const;
  word::Styles Styles() const;
  word::Lists Lists() const;
  word::ListTemplates ListTemplates() const;
  word::Frames Frames() const;
  /// The page background, a shape of which only the fill is read.
  word::Shape Background() const;
  word::TablesOfContents TablesOfContents() const;
  word::PageSetup PageSetup() const;
  word::Window ActiveWindow() const;
  word::Application Application() const;
  word::DocumentProperties BuiltInDocumentProperties() const;
};

/// The stories of a document by type; Item fails for a story the document lacks.
class StoryRanges : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Range Item(WdStoryType type) const;
};

/// The built-in properties of a document (title, author, ...).
class DocumentProperties : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::DocumentProperty Item(WdBuiltInProperty index) const;
  word::DocumentProperty Item(std::u16string_view name) const;
};

/// One document property.
class DocumentProperty : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Name() const { return Get<std::u16string>(u"Name"); }
  com::Variant Value() const { return Get(u"Value"); }
};

}  // namespace word
