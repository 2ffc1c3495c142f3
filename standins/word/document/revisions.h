// What Word tells of tracked changes, master documents and hidden text in a range's text: the
// reader takes every tracked change as accepted, counting them, and keeps no subdocuments.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Story;
}

namespace standins::word {

/// The tracked changes of a story (of the document's main text, or of a range that spans a
/// whole story). The text is the one with every change accepted, so accepting them only forgets
/// them; rejecting them needs the text that was replaced, which the reader did not keep.
class Revisions : public com::DispatchObject<Revisions>, public DocumentBound {
 public:
  /// `wholeStory` false: the range covers part of the story, whose changes have no places here.
  Revisions(std::shared_ptr<DocumentState> document, document::Story& story, bool wholeStory);
  static const com::MemberTable& Members();
  int32_t Count();
  void AcceptAll();
  void RejectAll();

 private:
  document::Story& story_;
  bool wholeStory_;
};

/// The subdocuments of a master document: none, as the reader keeps no subdocument links.
class Subdocuments : public com::DispatchObject<Subdocuments> {
 public:
  static const com::MemberTable& Members();
  int32_t Count() { return 0; }
  bool Expanded() { return expanded_; }
  void SetExpanded(bool expanded) { expanded_ = expanded; }
  /// Removes every subdocument: there is none to remove.
  void Delete() {}

 private:
  bool expanded_ = true;
};

/// How a range gives its text: always with its hidden text, which a range's Text here includes.
class TextRetrievalMode : public com::DispatchObject<TextRetrievalMode> {
 public:
  static const com::MemberTable& Members();
  bool IncludeHiddenText() { return true; }
  /// Only true can be honoured; false fails as a setting Word cannot apply.
  void SetIncludeHiddenText(bool include);
};

}  // namespace standins::word
