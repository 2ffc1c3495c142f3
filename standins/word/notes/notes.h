// Footnotes, endnotes and comments: text of their own stories, tied to a place in other text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Comment;
class Note;
class Story;
}  // namespace standins::document

namespace standins::word {

/// Footnotes or endnotes, in the order of their references.
class Notes : public com::DispatchObject<Notes>, public DocumentBound {
 public:
  Notes(std::shared_ptr<DocumentState> document, bool endnotes, std::vector<document::Note*> notes);
  static const com::MemberTable& Members();

  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);
  /// Where the notes are placed: WdFootnoteLocation or WdEndnoteLocation, from the settings.
  int32_t Location();

 private:
  bool endnotes_;
  std::vector<document::Note*> notes_;
};

/// One footnote or endnote.
class Note : public com::DispatchObject<Note>, public DocumentBound {
 public:
  Note(std::shared_ptr<DocumentState> document, document::Note& note, int32_t index);
  static const com::MemberTable& Members();

  int32_t Index();
  /// The note's text, without its own mark and last paragraph mark.
  com::Ptr<com::IDispatch> Range();
  /// The reference mark in the text.
  com::Ptr<com::IDispatch> Reference();

 private:
  document::Note& note_;
  int32_t index_;
};

/// Comments, in the order of their references.
class Comments : public com::DispatchObject<Comments>, public DocumentBound {
 public:
  Comments(std::shared_ptr<DocumentState> document, std::vector<document::Comment*> comments);
  static const com::MemberTable& Members();

  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  std::vector<document::Comment*> comments_;
};

/// One comment.
class Comment : public com::DispatchObject<Comment>, public DocumentBound {
 public:
  Comment(std::shared_ptr<DocumentState> document, document::Comment& comment, int32_t index);
  static const com::MemberTable& Members();

  int32_t Index();
  std::u16string Author();
  std::u16string Initial();
  /// When the comment was made, from the file's w:date; Word's empty date (30 December 1899)
  /// when the file gives none or one it cannot read.
  com::Date Date();
  com::Ptr<com::IDispatch> Range();
  /// The text the comment is about.
  com::Ptr<com::IDispatch> Scope();
  com::Ptr<com::IDispatch> Reference();

 private:
  document::Comment& comment_;
  int32_t index_;
};

/// The notes of a kind whose references lie in [start, end) of `story` (null: all).
com::Ptr<com::IDispatch> NewNotes(const std::shared_ptr<DocumentState>& document, bool endnotes,
                                  const document::Story* story, int32_t start, int32_t end);
/// The comments whose references lie in [start, end) of `story` (null: all).
com::Ptr<com::IDispatch> NewComments(const std::shared_ptr<DocumentState>& document,
                                     const document::Story* story, int32_t start, int32_t end);

}  // namespace standins::word
