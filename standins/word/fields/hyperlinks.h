// Hyperlinks and Hyperlink: the HYPERLINK fields of a span, in document order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Field;
class Shape;
class Story;
}  // namespace standins::document

namespace standins::word {

/// The hyperlinks of one story or span.
class Hyperlinks : public com::DispatchObject<Hyperlinks>, public DocumentBound {
 public:
  Hyperlinks(std::shared_ptr<DocumentState> document, document::Story& story,
             std::vector<document::Field*> links);
  static const com::MemberTable& Members();

  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  document::Story& story_;
  std::vector<document::Field*> links_;
};

/// One hyperlink: a HYPERLINK field.
class Hyperlink : public com::DispatchObject<Hyperlink>, public DocumentBound {
 public:
  Hyperlink(std::shared_ptr<DocumentState> document, document::Story& story, document::Field& field);
  static const com::MemberTable& Members();

  std::u16string Address();
  std::u16string SubAddress();
  std::u16string ScreenTip();
  std::u16string TextToDisplay();
  int32_t Type();
  com::Ptr<com::IDispatch> Range();
  /// Moves the active window's selection to the bookmark the link points at; a link to an
  /// address outside the document moves nothing.
  void Follow(std::optional<com::Variant> newWindow, std::optional<com::Variant> addHistory,
              std::optional<com::Variant> extraInfo, std::optional<com::Variant> method,
              std::optional<com::Variant> headerInfo);
  /// Removes the link, keeping its text.
  void Delete();

  /// The floating shape the link is on; fails for a link on text or an inline picture.
  com::Ptr<com::IDispatch> Shape();

 private:
  std::pair<int32_t, int32_t> ResultSpan() const;
  /// A floating shape in the link's empty result, or null.
  document::Shape* LinkedShape() const;

  document::Story& story_;
  document::Field& field_;
};

/// Moves the active window's selection to the bookmark `subAddress` names, as following a link
/// does; a link with an address outside the document moves nothing.
void FollowLinkTarget(DocumentState& document, const std::u16string& address,
                      const std::u16string& subAddress);

/// The hyperlinks among `fields`.
std::vector<document::Field*> HyperlinkFields(const document::Story& story,
                                              const std::vector<document::Field*>& fields);
com::Ptr<com::IDispatch> NewHyperlinks(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                       int32_t start, int32_t end);

}  // namespace standins::word
