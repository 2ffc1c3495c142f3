// The add-in's lists of styles and comments, which the module fills from the document.
#pragma once

#include <map>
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

/// The style list (IAddinStyleOptions): the document's styles as the module lists them, and the
/// user's bookmark styles, by default the nine built-in headings with their levels.
class StyleOptions : public com::DispatchObject<StyleOptions, ::addin::IAddinStyleOptions> {
 public:
  StyleOptions();
  static const com::MemberTable& Members();

  void NewList();
  void AddStyle(std::u16string name, bool heading, int32_t level);
  /// The list is complete: its heading styles join the bookmark styles at their levels.
  void ListComplete();
  /// The bookmark level of a bookmark style; 0 for another style.
  int32_t StyleLevel(const std::u16string& name) const;
  /// Whether a bookmark style is a heading style; false for another style.
  bool StyleFlag(const std::u16string& name) const;
  /// The next bookmark style's name, empty at the end; the call after the end starts again.
  std::u16string NextStyle();

  /// The document's styles, as the module listed them last.
  std::vector<StyleEntry> styles;
  bool complete = false;
  /// The styles whose paragraphs become bookmarks.
  std::vector<StyleEntry> bookmarkStyles;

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

  /// How one author's comments become annotations, as the comments dialog sets it.
  struct AuthorChoice {
    bool converted = true;
    int32_t colorIndex = 6;  ///< Yellow, the dialog's first choice.
    bool open = false;
  };
  bool AuthorConverted(std::u16string author) { return ChoiceOf(author).converted; }
  int32_t AuthorColor(std::u16string author) { return ChoiceOf(author).colorIndex; }
  bool AuthorOpen(std::u16string author) { return ChoiceOf(author).open; }

  std::vector<std::u16string> comments;
  /// The choices made for some authors; the others keep the dialog's defaults.
  std::map<std::u16string, AuthorChoice> authors;

 private:
  AuthorChoice ChoiceOf(const std::u16string& author) const {
    const auto found = authors.find(author);
    return found == authors.end() ? AuthorChoice{} : found->second;
  }
};

}  // namespace standins::addin
