/*
 * Hands out the text ranges of floating shapes one step at a time. WalkShapesAndCanvases first
 * goes on inside the canvas or group where the last step stopped, then moves to later top-level
 * shapes through MatchAt. Its position is the index and the two item cursors, which the caller
 * passes back unchanged; FindNextShape keeps them in globals for callers that share one walk.
 * Testing a shape selects it, so a walk moves Word's Selection.
 */
#include "module/marking/shape_walk.h"

#include "module/include/errors/swallow.h"
#include "module/marking/marking_settings.h"

namespace vlmx {

// In these three, -1 stands for the place before the first shape or item. The values count from 0,
// while Word's Item takes the index plus 1.
int32_t g_nShapeWalkIndex = -1;
int32_t g_nShapeWalkCanvasItem = -1;
int32_t g_nShapeWalkGroupItem = -1;

namespace {

/// Drawing canvases exist from Word 2002 on.
constexpr int32_t kFirstVersionWithCanvases = 10;

/// Selects the shape; it matches when Word selects it and its text frame holds text.
bool HoldsText(const word::Document& document, const word::Shape& shape) {
  return SwallowOr(ErrorKinds::Com, "WalkShapesAndCanvases", false, [&] {
    shape.Select();
    return document.ActiveWindow().Selection().ShapeRange().Count() > 0 && shape.TextFrame().HasText();
  });
}

int32_t CanvasItemCount(const word::Shape& shape) {
  const com::Dispatch items(shape.Get<com::Ptr<com::IDispatch>>(u"CanvasItems"));
  return com::FromVariant<int32_t>(items.Get(u"Count").ConvertedTo(com::VT_I4));
}

word::Shape CanvasItem(const word::Shape& shape, int32_t index) {
  const com::Dispatch items(shape.Get<com::Ptr<com::IDispatch>>(u"CanvasItems"));
  return word::Shape(items.Call<com::Ptr<com::IDispatch>>(u"Item", index));
}

/// The next canvas item with text after the cursor, moving the cursor over every item tried.
word::Shape NextCanvasItemWithText(const word::Document& document, const word::Shape& canvas,
                                   int32_t& cursor) {
  word::Shape found;
  Swallow(ErrorKinds::Com, "WalkShapesAndCanvases", [&] {
    const int32_t count = CanvasItemCount(canvas);
    for (int32_t j = cursor + 1; j < count && !found; ++j) {
      // An item that cannot be fetched is skipped, and the loop goes on to the next one.
      const word::Shape item = SwallowOr(ErrorKinds::Com, "WalkShapesAndCanvases", word::Shape(),
                                         [&] { return CanvasItem(canvas, j + 1); });
      // Moved before the test, so the next step starts after this item whatever the outcome.
      cursor = j;
      if (item && HoldsText(document, item)) found = item;
    }
  });
  return found;
}

word::Shape NextGroupItemWithText(const word::Document& document, const word::Shape& group, int32_t& cursor) {
  const word::GroupShapes items = group.GroupItems();
  for (int32_t j = cursor + 1, count = items.Count(); j < count; ++j) {
    const word::Shape item = items.Item(j + 1);
    cursor = j;
    if (HoldsText(document, item)) return item;
  }
  return {};
}

void ReadChainFlags(const word::Shape& shape, uint8_t* isNewStory, uint8_t* isNewParagraph) {
  *isNewStory = 1;
  // Without a previous frame isNewStory stays 1 and isNewParagraph is left as the caller set it.
  Swallow(ErrorKinds::Com, "WalkShapesAndCanvases", [&] {
    const word::TextFrame frame = shape.TextFrame();
    const word::TextFrame previous = frame.Previous();
    if (!previous) return;
    const word::Range text = frame.TextRange();
    const word::Range previousText = previous.TextRange();
    if (text.End() == previousText.End()) *isNewStory = 0;
    if (isNewParagraph == nullptr) return;
    *isNewParagraph = 1;
    const int32_t k = previousText.Paragraphs().Count();
    // A paragraph that runs over from the previous frame is its last one and the first one here,
    // with the same start in both; equal starts therefore mean that no new paragraph begins.
    if (k >= 1 &&
        previousText.Paragraphs().Item(k).Range().Start() == text.Paragraphs().Item(1).Range().Start())
      *isNewParagraph = 0;
  });
}

/// The shape at 0-based index i whose text the step hands back, or null.
word::Shape MatchAt(const word::Document& document, const word::Shape& shape, int32_t& canvasItem,
                    int32_t& groupItem) {
  word::Shape candidate = shape;
  if (shape.Type() == word::MsoShapeType::Group) {
    const word::GroupShapes items = shape.GroupItems();
    for (int32_t j = 0, count = items.Count(); j < count; ++j) {
      groupItem = j;
      const word::Shape item = items.Item(j + 1);
      if (HoldsText(document, item)) {
        candidate = item;
        break;
      }
    }
  }
  if (HoldsText(document, candidate)) return candidate;
  const bool canvases = marking::WordVersion(marking::Request()) >= kFirstVersionWithCanvases;
  if (canvases && shape.Type() == word::MsoShapeType::Canvas)
    return NextCanvasItemWithText(document, shape, canvasItem);
  return {};
}

}  // namespace

// With a text box first and then a group whose items 1 and 3 hold text, the steps return 0, 1, 1
// and -1: the group's index comes twice while groupItem goes from 0 to 2.
int32_t WalkShapesAndCanvases(const word::Document& document, int32_t lastIndex, word::Range& outRange,
                              int32_t& canvasItem, int32_t& groupItem, uint8_t* isNewStory,
                              uint8_t* isNewParagraph) {
  if (!document) return -1;
  const word::Shapes shapes = document.Shapes();
  const int32_t n = shapes.Count();
  if (canvasItem >= 0) {
    const word::Shape item = NextCanvasItemWithText(document, shapes.Item(lastIndex + 1), canvasItem);
    if (item) {
      outRange = item.TextFrame().TextRange();
      return lastIndex;
    }
  }
  if (groupItem >= 0) {
    word::Shape item;
    Swallow(ErrorKinds::Com, "WalkShapesAndCanvases", [&] {
      const word::Shape group = shapes.Item(lastIndex + 1);
      if (group.Type() != word::MsoShapeType::Group) return;
      item = NextGroupItemWithText(document, group, groupItem);
      // An exhausted group clears its cursor, and the step moves on to the shape after it.
      if (!item) groupItem = -1;
    });
    if (item) {
      outRange = item.TextFrame().TextRange();
      return lastIndex;
    }
  }
  for (int32_t i = lastIndex + 1;; ++i) {
    // Cleared before the end test, so a result of -1 leaves both item cursors at the start too.
    canvasItem = -1;
    groupItem = -1;
    if (i >= n) return -1;
    const word::Shape shape = shapes.Item(i + 1);
    // The flags describe the top-level shape; a step that finds its text further on in the same
    // canvas or group leaves them as they are.
    if (isNewStory != nullptr) ReadChainFlags(shape, isNewStory, isNewParagraph);
    const word::Shape match = MatchAt(document, shape, canvasItem, groupItem);
    if (match) {
      outRange = match.TextFrame().TextRange();
      return i;
    }
  }
}

word::Range FindNextShape(const word::Document& document, bool restart) {
  if (restart) {
    g_nShapeWalkIndex = -1;
    g_nShapeWalkCanvasItem = -1;
    g_nShapeWalkGroupItem = -1;
  }
  word::Range range;
  Swallow(ErrorKinds::Any, "FindNextShape", [&] {
    // At the end the index becomes -1 again, so a further call without restart begins at the first
    // shape; callers have to stop at the empty range.
    g_nShapeWalkIndex = WalkShapesAndCanvases(document, g_nShapeWalkIndex, range, g_nShapeWalkCanvasItem,
                                              g_nShapeWalkGroupItem);
    if (g_nShapeWalkIndex < 0) range = word::Range();
  });
  return range;
}

}  // namespace vlmx
