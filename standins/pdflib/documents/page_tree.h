// The pages of a document: the flat page tree that every document keeps after opening.
#pragma once

#include <cstdint>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// A rectangle in points, y up: left, bottom, right, top.
struct PageBox {
  double left = 0;
  double bottom = 0;
  double right = 612;
  double top = 792;
};

/// The number of pages.
int32_t PageCount(const Document& document);
/// The page dictionary at a 0-based index; raises kBadIndex.
NodeId PageAt(const Document& document, int32_t index);
/// The 0-based index of a page dictionary, or -1 when it is no page of the document.
int32_t PageIndexOf(const Document& document, NodeId page);
/// Makes a page with an empty content and inserts it after `afterIndex` (-1 first; past the end
/// or -2 appends).
NodeId InsertNewPage(Document& document, int32_t afterIndex, const PageBox& mediaBox);
/// Removes the page at an index; raises kBadIndex.
void RemovePage(Document& document, int32_t index);
/// Inserts an existing page dictionary of this document after `afterIndex`.
void InsertPageNode(Document& document, int32_t afterIndex, NodeId page);

}  // namespace standins::pdflib
