// What Word tells of tracked changes, master documents and hidden text in a range's text: the
// reader takes every tracked change as accepted and keeps no subdocuments, so there are none.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_object.h"

namespace standins::word {

/// The tracked changes of a document or a range: none, as the reader accepts them when it reads.
class Revisions : public com::DispatchObject<Revisions> {
 public:
  static const com::MemberTable& Members();
  int32_t Count() { return 0; }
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
