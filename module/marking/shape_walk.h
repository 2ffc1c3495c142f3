// The walk over the text of floating shapes (text boxes, group items, drawing-canvas items)
// that several passes share: one text range per step, the position kept in a small cursor.
#pragma once

#include <cstdint>

#include "platform/word/all.h"

namespace vlmx {

/// Where a shape walk stands between steps.
struct ShapeWalkCursor {
  int32_t lastIndex = -1;   ///< 0-based index in Document.Shapes of the last shape returned.
  int32_t canvasItem = -1;  ///< Last item examined inside that shape's drawing canvas.
  int32_t groupItem = -1;   ///< Last item examined inside that shape's group.
};

/// One step: the index of the next top-level shape after `lastIndex` whose text frame (or whose
/// group or canvas item's) holds text, its text range in `outRange`; -1 when there is none (then
/// `outRange` stays). `isNewStory` and `isNewParagraph`, when given, tell whether the frame
/// continues a linked chain. Word's failures outside the swallowed tests throw com::Error.
int32_t WalkShapesAndCanvases(const word::Document& document, int32_t lastIndex, word::Range& outRange,
                              int32_t& canvasItem, int32_t& groupItem, uint8_t* isNewStory = nullptr,
                              uint8_t* isNewParagraph = nullptr);

/// The walk with a process-wide cursor: `restart` begins again at the first shape. An empty
/// range means no further shape holds text; every failure gives one and keeps the cursor.
word::Range FindNextShape(const word::Document& document, bool restart);

/// The cursor of FindNextShape.
extern int32_t g_nShapeWalkIndex;
extern int32_t g_nShapeWalkCanvasItem;
extern int32_t g_nShapeWalkGroupItem;

}  // namespace vlmx
