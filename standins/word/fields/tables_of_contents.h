// TablesOfContents and TableOfContents: the TOC fields of the main story.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Field;
}

namespace standins::word {

/// The tables of contents of a document, in order.
class TablesOfContents : public com::DispatchObject<TablesOfContents>, public DocumentBound {
 public:
  TablesOfContents(std::shared_ptr<DocumentState> document, std::vector<document::Field*> fields);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  std::vector<document::Field*> fields_;
};

/// One table of contents: a TOC field.
class TableOfContents : public com::DispatchObject<TableOfContents>, public DocumentBound {
 public:
  TableOfContents(std::shared_ptr<DocumentState> document, document::Field& field);
  static const com::MemberTable& Members();
  /// Whether its entries link to their headings (the code's \h switch).
  bool UseHyperlinks();
  /// Its entries: the field's result.
  com::Ptr<com::IDispatch> Range();
  /// Brings the page number of each entry (its PAGEREF field) up to date from the layout; the
  /// entries themselves stay as they are.
  void UpdatePageNumbers();

 private:
  document::Field& field_;
};

com::Ptr<com::IDispatch> NewTablesOfContents(const std::shared_ptr<DocumentState>& document);

}  // namespace standins::word
