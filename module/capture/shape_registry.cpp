/*
 * Files what the scan learns about a shape under its identifier, in containers that the tagging
 * context owns. Texts, screen tips and groups are keyed by the identifier's code-page form, while
 * the registries and the set of all identifiers keep it in UTF-16. RegisterShapeId picks one
 * registry by the letters in the identifier, and each registry keeps inline and floating shapes
 * apart, so a lookup has to name the same side that was used for filing.
 */
#include "module/capture/shape_registry.h"

#include "module/capture/scan_text.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flags.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/base_extra.h"
#include "platform/word/fields.h"

namespace vlmx {

namespace {

bool Holds(std::u16string_view text, char16_t letter) {
  return text.find(letter) != std::u16string_view::npos;
}

/// The registry whose letters the identifier holds; the tests go T, L, then H or F.
ShapeIdRegistry& RegistryFor(TaggingContext& context, std::u16string_view identifier, bool inHeader) {
  if (identifier.empty()) return context.m_shapeIdsOther;
  // The order of the tests matters: the "TB" of a text-box base sends P12L3TB4#y1 to the T
  // registry although it also holds an L. P12#y1 holds none of the letters and goes to the last
  // one.
  if (Holds(identifier, u'T')) return context.m_shapeIdsT;
  if (Holds(identifier, u'L')) return context.m_shapeIdsL;
  if (Holds(identifier, u'H') && inHeader) return context.m_shapeIdsH;
  if (Holds(identifier, u'F') && !inHeader) return context.m_shapeIdsF;
  return context.m_shapeIdsOther;
}

pdf::HostText MakeScreenTip(std::u16string_view tip) {
  const std::u16string text(tip);
  pdf::HostText made;
  TryHostStep("RecordHyperlinkScreenTip",
              [&] { made = CallHost(pdf::BaseExtra::NewTextFrom, text.c_str(), pdf::kTextUtf16); });
  return made;
}

}  // namespace

void RecordShapeDescription(TaggingContext& context, std::u16string_view identifier, ShapeTexts texts) {
  context.m_shapeMap.try_emplace(NarrowScanKey(identifier), std::move(texts));
}

void RecordHyperlinkScreenTip(TaggingContext& context, const word::Hyperlink& hyperlink,
                              std::u16string_view identifier) {
  Swallow(ErrorKinds::Com, "RecordHyperlinkScreenTip", [&] {
    const std::u16string tip = hyperlink.ScreenTip();
    if (tip.empty()) return;
    // The new text is made before the map is touched, so a failure here leaves an earlier tip in
    // place.
    const pdf::HostText text = MakeScreenTip(tip);
    if (text.IsNone()) return;
    pdf::HostText& slot = context.m_screenTips[NarrowScanKey(identifier)];
    // The map's entry is the handle kept for the old host text, so that text is destroyed before
    // the handle is overwritten.
    if (!slot.IsNone())
      TryHostStep("RecordHyperlinkScreenTip", [&] { CallHost(pdf::BaseExtra::Destroy, slot); });
    slot = text;
  });
}

bool IsHyperlinkScreenTipEnabled() {
  static CachedFeatureFlag flag{flags::Feature4359148EnableHyperlinkScreenTip};
  return flag.Enabled();
}

void RegisterShapeId(TaggingContext& context, std::u16string_view identifier, const ShapeIdFiling& filing) {
  AddShapeIdRecord(RegistryFor(context, identifier, filing.inHeader), identifier, filing.value,
                   filing.shapeIndex, filing.isInline);
  if (!identifier.empty() && filing.isGroup)
    context.m_mapGroupShapes.emplace(NarrowScanKey(identifier),
                                     ShapeIdValue{filing.value, filing.shapeIndex});
  context.m_allShapeIds.emplace(identifier);
}

void AddShapeIdRecord(ShapeIdRegistry& registry, std::u16string_view identifier, int32_t value,
                      int32_t shapeIndex, bool isInline) {
  auto& side = isInline ? registry.inlineShapes : registry.floating;
  // A repeated identifier adds a further pair; FindShapeIdRecord returns the earliest.
  side[std::u16string(identifier)].push_back(ShapeIdValue{value, shapeIndex});
}

ShapeIdValue FindShapeIdRecord(const ShapeIdRegistry& registry, std::u16string_view identifier,
                               bool isInline) {
  const auto& side = isInline ? registry.inlineShapes : registry.floating;
  const auto found = side.find(std::u16string(identifier));
  // Filings carry the value 1 unless the caller sets another, which tells them apart from this (0,
  // 0).
  return found == side.end() || found->second.empty() ? ShapeIdValue{0, 0} : found->second.front();
}

// The result is a view into the argument and is always its tail; MediaKeyOf relies on that when it
// gets the key's length from the difference in size. In "{12}:P7L2" the brace closes at 3 and the
// text from 5 on, "P7L2", is returned. "{a}:x" comes back whole, because only digits make a key.
std::u16string_view WithoutMediaKey(std::u16string_view alternativeText) {
  if (alternativeText.empty() || alternativeText.front() != u'{') return alternativeText;
  const size_t close = alternativeText.find(u"}:");
  if (close == std::u16string_view::npos) return alternativeText;
  for (size_t i = 1; i < close; ++i)
    if (alternativeText[i] < u'0' || alternativeText[i] > u'9') return alternativeText;
  return alternativeText.substr(close + 2);
}

}  // namespace vlmx
