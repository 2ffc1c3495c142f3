#include "standins/layout/lines/paragraph_text.h"

#include <unicode/uchar.h>

#include "standins/layout/shaping/marker.h"

namespace standins::layout {
namespace {

char16_t UnitForItem(InlineKind kind) {
  switch (kind) {
    case InlineKind::Tab:
      return kTabUnit;
    case InlineKind::LineBreak:
    case InlineKind::ColumnBreak:
    case InlineKind::PageBreak:
      return kBreakUnit;
    case InlineKind::Object:
      return kObjectUnit;
    case InlineKind::Text:
    case InlineKind::Hidden:
      break;
  }
  return 0;
}

// A field result or equation may show more or fewer units than it covers; its units then share
// the item's positions in proportion.
Position SourceOfUnit(const InlineItem& item, size_t unit) {
  if (item.text.size() == static_cast<size_t>(item.length) || item.text.empty()) {
    return item.start + static_cast<Position>(unit);
  }
  if (item.length <= 0) return item.start;
  return item.start + static_cast<Position>(unit * static_cast<size_t>(item.length) / item.text.size());
}

char16_t ShownUnit(const InlineItem& item, char16_t unit) {
  // Only units that map one to one are put in capitals, so the text keeps its length.
  if ((item.style.allCaps || item.style.smallCaps) && !(unit >= 0xD800 && unit <= 0xDFFF))
    return static_cast<char16_t>(u_toupper(unit));
  return unit;
}

// All capitals read as capitals; small capitals read as the letters the document writes.
char16_t WrittenUnit(const InlineItem& item, char16_t unit) {
  return item.style.smallCaps ? unit : ShownUnit(item, unit);
}

void AppendUnit(ParagraphText& text, char16_t unit, int32_t index, Position source) {
  text.units.push_back(unit);
  text.written.push_back(unit);
  text.itemOf.push_back(index);
  text.sourceOf.push_back(source);
}

void AppendText(ParagraphText& text, const InlineItem& item, int32_t index) {
  for (size_t i = 0; i < item.text.size(); ++i) {
    text.units.push_back(ShownUnit(item, item.text[i]));
    text.written.push_back(WrittenUnit(item, item.text[i]));
    text.itemOf.push_back(index);
    text.sourceOf.push_back(SourceOfUnit(item, i));
  }
}

}  // namespace

bool ParagraphText::IsShown(const InlineItem& item) {
  if (item.kind == InlineKind::Hidden) return false;
  return !(item.kind == InlineKind::Text && IsMarkerFamily(item.style.family));
}

ParagraphText BuildParagraphText(const std::vector<InlineItem>& items) {
  ParagraphText text;
  for (size_t index = 0; index < items.size(); ++index) {
    const InlineItem& item = items[index];
    if (!ParagraphText::IsShown(item)) continue;
    if (item.kind == InlineKind::Text) {
      AppendText(text, item, static_cast<int32_t>(index));
      continue;
    }
    AppendUnit(text, UnitForItem(item.kind), static_cast<int32_t>(index), item.start);
  }
  return text;
}

}  // namespace standins::layout
