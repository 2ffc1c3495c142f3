// ListFormat, Lists and List: the numbering of paragraphs, with labels that are not text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Paragraph;
class Story;
}  // namespace standins::document

namespace standins::word {

/// The list numbering of one paragraph (a span's first).
class ListFormat : public com::DispatchObject<ListFormat>, public DocumentBound {
 public:
  ListFormat(std::shared_ptr<DocumentState> document, document::Paragraph& paragraph);
  static const com::MemberTable& Members();
  int32_t ListType();
  std::u16string ListString();
  int32_t ListLevelNumber();

 private:
  document::Paragraph& paragraph_;
};

/// The lists of a document: its numbering instances in the order they first number a paragraph.
class Lists : public com::DispatchObject<Lists>, public DocumentBound {
 public:
  Lists(std::shared_ptr<DocumentState> document, std::vector<std::vector<document::Paragraph*>> lists);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  std::vector<std::vector<document::Paragraph*>> lists_;
};

/// One list: its paragraphs in order.
class List : public com::DispatchObject<List>, public DocumentBound {
 public:
  List(std::shared_ptr<DocumentState> document, std::vector<document::Paragraph*> paragraphs);
  static const com::MemberTable& Members();
  com::Ptr<com::IDispatch> ListParagraphs();
  com::Ptr<com::IDispatch> Range();

 private:
  std::vector<document::Paragraph*> paragraphs_;
};

/// Paragraphs that need not follow one another, as a Paragraphs collection.
class ParagraphList : public com::DispatchObject<ParagraphList>, public DocumentBound {
 public:
  ParagraphList(std::shared_ptr<DocumentState> document, std::vector<document::Paragraph*> paragraphs);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> First();
  com::Ptr<com::IDispatch> Last();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  std::vector<document::Paragraph*> paragraphs_;
};

/// The lists of the main story.
com::Ptr<com::IDispatch> NewLists(const std::shared_ptr<DocumentState>& document);
/// The list paragraphs of [start, end) of `story`.
com::Ptr<com::IDispatch> NewListParagraphs(const std::shared_ptr<DocumentState>& document,
                                           document::Story& story, int32_t start, int32_t end);

}  // namespace standins::word
