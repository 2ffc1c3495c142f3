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

  std::vector<StyleEntry> styles;
  bool complete = false;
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
