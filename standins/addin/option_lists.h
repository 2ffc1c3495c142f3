// The add-in's lists of styles and comments, which the module fills from the document.
#pragma once

#include <string>
#include <vector>

#include "platform/addin/style_options.h"
#include "platform/com/dispatch_object.h"

namespace standins::addin {

/// One style the user may turn into bookmarks.
struct StyleEntry {
  std::u16string name;
  bool heading = false;
  int32_t level = 0;
};

/// The style list (IAddinStyleOptions).
class StyleOptions : public com::DispatchObject<StyleOptions, ::addin::IAddinStyleOptions> {
 public:
  static const com::MemberTable& Members();

  void NewList();
  void AddStyle(std::u16string name, bool heading, int32_t level);
  void ListComplete() { complete = true; }
  /// The bookmark level of a listed style; 0 for one the list lacks.
  int32_t StyleLevel(const std::u16string& name) const;
  /// Whether a listed style is a heading style; false for one the list lacks.
  bool StyleFlag(const std::u16string& name) const;
  /// The next listed name, empty at the end; the call after the end starts again.
  std::u16string NextStyle();

  std::vector<StyleEntry> styles;
  bool complete = false;

 private:
  const StyleEntry* Find(const std::u16string& name) const;

  size_t next_ = 0;
};

/// The comment list (IAddinCommentOptions).
class CommentOptions : public com::DispatchObject<CommentOptions, ::addin::IAddinCommentOptions> {
 public:
  static const com::MemberTable& Members();

  void NewList() { comments.clear(); }
  void AddComment(std::u16string text) { comments.push_back(std::move(text)); }

  std::vector<std::u16string> comments;
};

}  // namespace standins::addin
