#include "standins/layout/floats/float_fragments.h"

#include <algorithm>

#include "standins/layout/tables/cell_content.h"

namespace standins::layout {

FloatFragment MakeFloatFragment(const FloatObject& object, StoryId story, Region region,
                                const FloatReference& reference, int32_t page, FlowContext& context) {
  FloatFragment fragment;
  fragment.id = object.id;
  fragment.rect = PlaceFloat(object, reference);
  fragment.wrap = object.wrap;
  fragment.drawable = object.drawable;
  fragment.anchor = object.anchor;
  fragment.story = story;
  fragment.region = region;
  const auto& boxes = context.input.textBoxes;
  if (object.textBox >= 0 && static_cast<size_t>(object.textBox) < boxes.size()) {
    const TextBoxInput& box = boxes[static_cast<size_t>(object.textBox)];
    const double width = std::max(1.0, object.width - box.paddingStart - box.paddingEnd);
    const ContentStack content = ContentStack::Build(box.blocks, width, box.story, context, Region::TextBox);
    fragment.content = content.Emit(0, content.Units().size(), fragment.rect.x + box.paddingStart,
                                    fragment.rect.y + box.paddingTop);
  }
  if (!object.drawable) context.result.undrawn.push_back(UndrawnObject{object.id, page, fragment.rect});
  return fragment;
}

}  // namespace standins::layout
