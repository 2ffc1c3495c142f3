// Bookmarks and Bookmark: named spans, by name order, found without regard to case.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Bookmark;
class Story;
}  // namespace standins::document

namespace standins::word {

/// The bookmarks of a document or span; hidden ones count only while ShowHidden is on.
class Bookmarks : public com::DispatchObject<Bookmarks>, public DocumentBound {
 public:
  /// `story` null: the whole document.
  Bookmarks(std::shared_ptr<DocumentState> document, const document::Story* story, int32_t start,
            int32_t end);
  static const com::MemberTable& Members();

  int32_t Count();
  /// By index from 1 or by name; a name finds hidden bookmarks too.
  com::Ptr<com::IDispatch> Item(const com::Variant& index);
  bool Exists(const std::u16string& name);
  bool ShowHidden();
  void SetShowHidden(bool show);

 private:
  /// The bookmarks counted, sorted by name.
  std::vector<document::Bookmark*> Listed();

  const document::Story* story_;
  int32_t start_, end_;
};

/// One bookmark.
class Bookmark : public com::DispatchObject<Bookmark>, public DocumentBound {
 public:
  Bookmark(std::shared_ptr<DocumentState> document, document::Bookmark& bookmark);
  static const com::MemberTable& Members();

  std::u16string Name();
  int32_t Start();
  int32_t End();
  int32_t StoryType();
  bool Empty();
  com::Ptr<com::IDispatch> Range();
  void Select();

 private:
  document::Story& Story() const;

  document::Bookmark& bookmark_;
};

}  // namespace standins::word
