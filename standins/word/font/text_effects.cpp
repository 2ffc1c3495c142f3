/*
 * Reads text effects from the raw w14 elements kept among a run's unknown properties. EffectsOfRun
 * starts from the defaults of TextEffects and sets what the elements state; TextEffectsOf takes
 * the first run's result and folds the other runs into it field by field. TextFillFormat hands a
 * fill type to COM callers.
 */
#include "standins/word/font/text_effects.h"

#include <pugixml.hpp>

#include <optional>
#include <string_view>

#include "platform/word/constants.h"
#include "standins/document/model/character_properties.h"
#include "standins/word/core/word_table.h"
#include "standins/word/shapes/shape_effects.h"

namespace standins::word {
namespace {

constexpr double kEmuPerPoint = 12700.0;
constexpr int32_t kSolid = 1, kGradient = 3, kNoFill = 0;

/// The effects one run states among the properties the model keeps as read.
TextEffects EffectsOfRun(const document::CharacterProperties& run) {
  TextEffects effects;
  for (const document::RawXml& raw : run.unknown) {
    const pugi::xml_node node(raw.Node());
    const std::string_view name = node.name();
    if (name == "w14:textFill") {
      if (node.child("w14:gradFill"))
        effects.fillType = kGradient;
      else if (node.child("w14:noFill"))
        effects.fillType = kNoFill;
      else
        effects.fillType = kSolid;
    } else if (name == "w14:shadow") {
      effects.shadow = ::word::kTrue;
    } else if (name == "w14:reflection") {
      effects.reflection = kSomeReflection;
    } else if (name == "w14:props3d" || name == "w14:scene3d") {
      effects.threeD = ::word::kTrue;
    } else if (name == "w14:glow") {
      // The attribute is in EMU: 63500 / 12700 gives 5 points. A missing attribute reads as 0.
      effects.glowRadius = node.attribute("w14:rad").as_double() / kEmuPerPoint;
    }
  }
  return effects;
}

template <typename T>
void Combine(T& into, T value, T mixed) {
  // Once mixed, a field stays mixed, because the marker differs from any ordinary value:
  // reflections 0, 1, 1 go from 0 to -2 and stay at -2.
  if (into != value) into = mixed;
}

}  // namespace

TextEffects TextEffectsOf(const std::vector<document::CharacterProperties>& runs) {
  // Without runs there is no first one to start from, so the defaults are returned.
  if (runs.empty()) return {};
  TextEffects combined = EffectsOfRun(runs.front());
  for (size_t i = 1; i < runs.size(); ++i) {
    const TextEffects run = EffectsOfRun(runs[i]);
    Combine(combined.fillType, run.fillType, static_cast<int32_t>(::word::MsoFillType::Mixed));
    Combine(combined.shadow, run.shadow, kMixedEffect);
    Combine(combined.threeD, run.threeD, kMixedEffect);
    Combine(combined.reflection, run.reflection, kMixedEffect);
    Combine(combined.glowRadius, run.glowRadius, static_cast<double>(::word::kUndefined));
  }
  return combined;
}

const com::MemberTable& TextFillFormat::Members() {
  using M = com::Member<TextFillFormat>;
  static const com::MemberTable table(u"FillFormat", EitherWay({M::Get(u"Type", &TextFillFormat::Type)}));
  return table;
}

}  // namespace standins::word
