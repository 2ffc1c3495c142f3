// The bookmark records of the marking pass and the two global tables that hold them: style
// bookmarks in PrimaryElementTable, the Word document's own bookmarks in SecondaryElementTable.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/com/bstr.h"

namespace vlmx {

/// One future PDF bookmark: its title, level and destination. A record whose destination is not
/// read from Word's layout gets a "<number>B" marker, by which the page tagging fills it in.
/// Owned by the table or list that holds it.
struct MarkedElement {
  int32_t orderKey = 0;  ///< Start: character position where the element begins (0 for the root).
  int32_t number = 0;
  std::shared_ptr<com::Bstr> label;  ///< The title, cleaned of control characters; shared by copies.
  int32_t kind = 0;                  ///< The outline level.
  int32_t childCount = 0;            ///< The root: the document's bookmark count; 0 otherwise.
  int32_t value2 = 0;                ///< End: the selection's end, or minus an object's height.
  int32_t pagePlusOne = 0;           ///< The 1-based page of the destination; -1 for the root.
  int32_t value3 = 0;                ///< Page width in points, with a box read from Word's layout.
  std::array<int32_t, 4> box{};      ///< Left, top, right, bottom in PDF units.
  int32_t paragraphIndex = 0;        ///< Ordering position: where the marker goes, for style bookmarks.
  void* geometry = nullptr;          ///< Owned by the marking pass; never copied.
  int32_t size = 0;
  bool boxRecorded = false;  ///< The page tagging has taken the box from the printed page.
  /// The index in PrimaryElementTable while the destination waits for a marker; -1 once it was
  /// read from Word's layout.
  int64_t elementNumber = 0;
  float fontSize = 0.0f;  ///< Size of the element's first character of a sensible size.
};

/// The records as a table holds them.
using MarkedElementList = std::vector<std::unique_ptr<MarkedElement>>;

/// Style bookmarks, in the order the paragraph walker made them.
extern MarkedElementList PrimaryElementTable;
/// The root record of the Word bookmarks, then one record per Word bookmark kept.
extern MarkedElementList SecondaryElementTable;

/// The record of an element number: numbers run through PrimaryElementTable, then on through
/// SecondaryElementTable; null outside them.
MarkedElement* FindMarkedElement(int64_t number);

/// Empties both tables and the outline's list, releasing the records of an earlier conversion.
void EmptyBookmarkTables();

}  // namespace vlmx
