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

/// How far below the top inset the text starts, for its anchor: a centred text taller than the
/// box stands out of it at both ends, as it does in a box that is cut to its frame.
double AnchorOffset(const TextBoxInput& box, double frameHeight, double textHeight) {
  const double spare = InnerHeight(box, frameHeight) - textHeight;
  switch (box.anchor) {
    case TextAnchor::Middle:
      return spare / 2;
    case TextAnchor::Bottom:
      return spare;
    case TextAnchor::Top:
      break;
  }
  return 0;
}

/// The units [from, to) of `text`, placed in `frame` inside the box's insets.
std::vector<PageItem> EmitInBox(const ContentStack& text, size_t from, size_t to, const TextBoxInput& box,
                                const Rect& frame) {
  const double x = frame.x + box.paddingStart;
  const double y = frame.y + box.paddingTop + AnchorOffset(box, frame.height, text.HeightOf(from, to));
  return text.Emit(from, to, x, y);
}

/// The text that box `link` of the chain of text box `index` shows in `frame`: all of a box of
/// its own, laid out at the frame's width.
std::vector<PageItem> TextBoxContent(int32_t index, int32_t link, const TextBoxInput& box, const Rect& frame,
                                     FlowContext& context) {
  if (box.chain.size() < 2) {
    const ContentStack content =
        ContentStack::Build(box.blocks, InnerWidth(box, frame.width), box.story, context, Region::TextBox);
    return EmitInBox(content, 0, content.Units().size(), box, frame);
  }
  const ContentStack& text = ChainText(index, box, context);
  const auto [from, to] = ChainUnits(text, box, static_cast<size_t>(std::max(0, link)));
  return EmitInBox(text, from, std::max(from, to), box, frame);
}

/// The part of a box that does not grow where its text shows: between the top and bottom insets,
/// across the whole frame, so that glyphs reaching into the side insets keep their ink.
std::optional<Rect> TextClipOf(const TextBoxInput& box, const Rect& frame) {
  if (box.growsToText) return std::nullopt;
  return Rect{frame.x, frame.y + box.paddingTop, frame.width, InnerHeight(box, frame.height)};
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
  text.content = TextBoxContent(member.textBox, member.linkIndex, box, text.frame, context);
  text.textClip = TextClipOf(box, text.frame);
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
  if (object.textBox >= 0 && static_cast<size_t>(object.textBox) < boxes.size()) {
    const TextBoxInput& box = boxes[static_cast<size_t>(object.textBox)];
    fragment.content = TextBoxContent(object.textBox, object.linkIndex, box, fragment.rect, context);
    fragment.textClip = TextClipOf(box, fragment.rect);
  }
  for (const MemberTextBox& member : object.memberTexts) {
    if (member.textBox < 0 || static_cast<size_t>(member.textBox) >= boxes.size()) continue;
    fragment.memberTexts.push_back(
        MemberTextAt(member, boxes[static_cast<size_t>(member.textBox)], object, fragment.rect, context));
  }
  if (!object.drawable) context.result.undrawn.push_back(UndrawnObject{object.id, page, fragment.rect});
  return fragment;
}

}  // namespace standins::layout
