// Small operations on the items of one paragraph, shared by the editor's commands.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/document/model/inline.h"

namespace standins::document {

class Paragraph;

/// Makes `offset` fall on an item boundary, splitting a text item there; returns the index of the
/// first item at or after it.
size_t SplitItemsAt(Paragraph& paragraph, int32_t offset);
/// Inserts `item` before item `index`. A full list grows by an eighth rather than doubling: edits
/// add a few marks to many paragraphs, which then keep their items for the rest of the conversion.
void InsertItem(Paragraph& paragraph, size_t index, Inline item);
/// Whether a run inserted before item `index` would lie in a field code.
bool InFieldCode(const Paragraph& paragraph, size_t index);
/// Whether an item is a zero-width mark that closes something (text typed there lies after it).
bool ClosesRange(const Inline& item);
/// Moves items [from, end) of `source` to the end of `target`, telling their objects.
void MoveItems(Paragraph& source, size_t from, Paragraph& target);

}  // namespace standins::document
