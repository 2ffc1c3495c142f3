#include "standins/layout/floats/float_fragments.h"

#include <algorithm>

#include "standins/layout/tables/cell_content.h"

namespace standins::layout {
namespace {

double InnerWidth(const TextBoxInput& box, double width) {
  return std::max(1.0, width - box.paddingStart - box.paddingEnd);
}

double InnerHeight(const TextBoxInput& box, double height) {
  return std::max(0.0, height - box.paddingTop - box.paddingBottom);
}

/// The text of a chain, laid out once at its first box's width.
const ContentStack& ChainText(int32_t index, const TextBoxInput& box, FlowContext& context) {
  std::shared_ptr<const ContentStack>& kept = context.linkedTextBoxes[index];
  if (!kept) {
    kept = std::make_shared<const ContentStack>(ContentStack::Build(
        box.blocks, InnerWidth(box, box.chain.front().width), box.story, context, Region::TextBox));
  }
  return *kept;
}

/// The units that box `link` of the chain shows: those that the boxes before it leave, as many as
/// fit; the last box shows all that is left, so that no text is lost.
std::pair<size_t, size_t> ChainUnits(const ContentStack& text, const TextBoxInput& box, size_t link) {
  size_t from = 0;
  for (size_t k = 0; k < link && k < box.chain.size(); ++k)
    from += text.FitCount(from, InnerHeight(box, box.chain[k].height));
  if (link + 1 >= box.chain.size()) return {from, text.Units().size()};
  return {from, from + text.FitCount(from, InnerHeight(box, box.chain[link].height))};
}

std::vector<PageItem> TextBoxContent(const FloatObject& object, const TextBoxInput& box, const Rect& frame,
                                     FlowContext& context) {
  const double x = frame.x + box.paddingStart, y = frame.y + box.paddingTop;
  if (box.chain.size() < 2) {
    const ContentStack content =
        ContentStack::Build(box.blocks, InnerWidth(box, object.width), box.story, context, Region::TextBox);
    return content.Emit(0, content.Units().size(), x, y);
  }
  const ContentStack& text = ChainText(object.textBox, box, context);
  const auto [from, to] = ChainUnits(text, box, static_cast<size_t>(std::max(0, object.linkIndex)));
  return text.Emit(from, std::max(from, to), x, y);
}

/// A group member's text, laid out in the member's frame where the group stands.
MemberText MemberTextAt(const MemberTextBox& member, const TextBoxInput& box, const FloatObject& group,
                        const Rect& placed, FlowContext& context) {
  const double scaleX = group.width > 0 ? placed.width / group.width : 1;
  const double scaleY = group.height > 0 ? placed.height / group.height : 1;
  MemberText text;
  text.member = member.member;
  text.frame = {placed.x + member.x * scaleX, placed.y + member.y * scaleY, member.width * scaleX,
                member.height * scaleY};
  const ContentStack content =
      ContentStack::Build(box.blocks, InnerWidth(box, text.frame.width), box.story, context, Region::TextBox);
  text.content =
      content.Emit(0, content.Units().size(), text.frame.x + box.paddingStart, text.frame.y + box.paddingTop);
  return text;
}

}  // namespace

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
  if (object.textBox >= 0 && static_cast<size_t>(object.textBox) < boxes.size())
    fragment.content =
        TextBoxContent(object, boxes[static_cast<size_t>(object.textBox)], fragment.rect, context);
  for (const MemberTextBox& member : object.memberTexts) {
    if (member.textBox < 0 || static_cast<size_t>(member.textBox) >= boxes.size()) continue;
    fragment.memberTexts.push_back(
        MemberTextAt(member, boxes[static_cast<size_t>(member.textBox)], object, fragment.rect, context));
  }
  if (!object.drawable) context.result.undrawn.push_back(UndrawnObject{object.id, page, fragment.rect});
  return fragment;
}

}  // namespace standins::layout
