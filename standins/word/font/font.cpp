/*
 * Exposes character formatting as a COM object whose members come mainly from the FontProperties
 * table: each row gets a getter and a setter, which go through Read and Write. Read reduces the
 * target's runs to one value, and Write hands the target a change to make on its runs. Snapshot
 * gathers the properties that have one common value and feeds both Duplicate and CopyFont. The
 * effect objects take a separate path through TextEffectsOf.
 */
#include "standins/word/font/font.h"

#include "platform/com/value_conversion.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/font/text_effects.h"
#include "standins/word/shapes/shape_effects.h"

namespace standins::word {
namespace {

FontValue ValueOf(const com::VARIANT& argument, FontValueKind kind) {
  switch (kind) {
    case FontValueKind::Integer:
      return com::FromVariant<int32_t>(argument);
    case FontValueKind::Real:
      return com::FromVariant<double>(argument);
    case FontValueKind::Text:
      break;
  }
  return com::FromVariant<std::u16string>(argument);
}

// A Real leaves as a single-precision float; the undefined 9999999 is below 2^24, so it survives
// that exactly. The value may hold the other numeric type than `kind` names, so both branches
// accept either.
com::Variant VariantOf(const FontValue& value, FontValueKind kind) {
  if (const auto* text = std::get_if<std::u16string>(&value)) return com::ToVariant(*text);
  if (kind == FontValueKind::Real) {
    return com::ToVariant(static_cast<float>(
        std::holds_alternative<double>(value) ? std::get<double>(value) : std::get<int32_t>(value)));
  }
  return com::ToVariant(std::holds_alternative<int32_t>(value)
                            ? std::get<int32_t>(value)
                            : static_cast<int32_t>(std::get<double>(value)));
}

com::MemberEntry EntryOf(const FontProperty& property) {
  com::MemberEntry entry{std::u16string(property.name)};
  // Both lambdas keep a reference to the property, which relies on FontProperties() holding its
  // vector in a static that outlives the member table's use of it.
  entry.get = [&property](void* self, com::CallFrame& frame) {
    frame.RequirePositional(0, 0);
    frame.SetResult(VariantOf(static_cast<Font*>(self)->Read(property), property.kind));
  };
  entry.put = [&property](void* self, com::CallFrame& frame) {
    const com::VARIANT* value = frame.Argument(com::kPutValuePosition);
    if (value == nullptr) throw com::ArgumentError(com::DISP_E_PARAMNOTOPTIONAL, com::kPutValuePosition);
    static_cast<Font*>(self)->Write(property, ValueOf(*value, property.kind));
  };
  return entry;
}

std::vector<com::MemberEntry> FontEntries() {
  using M = com::Member<Font>;
  std::vector<com::MemberEntry> entries;
  for (const FontProperty& property : FontProperties()) entries.push_back(EntryOf(property));
  entries.push_back(M::Method(u"Reset", &Font::Reset));
  entries.push_back(M::Get(u"Duplicate", &Font::Duplicate));
  entries.push_back(M::Get(u"Fill", &Font::Fill));
  entries.push_back(M::Get(u"TextShadow", &Font::TextShadow));
  entries.push_back(M::Get(u"Reflection", &Font::Reflection));
  entries.push_back(M::Get(u"ThreeD", &Font::ThreeD));
  entries.push_back(M::Get(u"Glow", &Font::Glow));
  return EitherWay(std::move(entries));
}

}  // namespace

Font::Font(std::shared_ptr<FontTarget> target, com::Ptr<com::IDispatch> owner)
    : target_(std::move(target)), owner_(std::move(owner)) {}

const com::MemberTable& Font::Members() {
  static const com::MemberTable table(u"Font", FontEntries());
  return table;
}

// Compares the runs in turn and stops at the first difference. With Bold on in one run and unset
// in the next, the unset run takes the fallback kFalse, so the result is undefined. A sparse
// target gives undefined at an unset run instead of using the fallback. With no runs there is no
// common value, which also reads as undefined.
FontValue Font::Read(const FontProperty& property) {
  const std::shared_ptr<const std::vector<document::CharacterProperties>> runs = target_->SharedRuns();
  std::optional<FontValue> common;
  for (const document::CharacterProperties& run : *runs) {
    std::optional<FontValue> value = property.read(run);
    if (!value) {
      if (target_->Sparse()) return UndefinedValue(property.kind);
      value = property.fallback;
    }
    // Variants holding different types never compare equal, so a property's fallback must have the
    // type its reader returns.
    if (common && *common != *value) return UndefinedValue(property.kind);
    common = std::move(value);
  }
  return common ? *common : UndefinedValue(property.kind);
}

void Font::Write(const FontProperty& property, const FontValue& value) {
  const auto change = [&](document::CharacterProperties& run) { property.write(run, value); };
  if (property.paintOnly) {
    target_->ApplyPaint(change);
  } else {
    target_->Apply(change);
  }
}

document::CharacterProperties Font::Snapshot() {
  document::CharacterProperties snapshot;
  for (const FontProperty& property : FontProperties()) {
    const FontValue value = Read(property);
    // Leaves mixed properties unset in the snapshot. Undefined text is the empty string, so a font
    // name that nothing sets is skipped too, whereas an unset size on a non-sparse target is
    // written as its fallback of 10 points.
    if (value != UndefinedValue(property.kind)) property.write(snapshot, value);
  }
  return snapshot;
}

void Font::Reset() {
  target_->Apply([](document::CharacterProperties& run) {
    document::CharacterProperties plain;
    // The style id must be saved before the run is overwritten; all other direct formatting
    // becomes unset.
    plain.styleId = run.styleId;
    run = std::move(plain);
  });
}

com::Ptr<com::IDispatch> Font::Duplicate() {
  return NewFont(std::make_shared<HeldFont>(Snapshot(), false), nullptr);
}

com::Ptr<com::IDispatch> NewFont(std::shared_ptr<FontTarget> target, com::Ptr<com::IDispatch> owner) {
  return com::Make<Font>(std::move(target), std::move(owner));
}

void CopyFont(const com::Ptr<com::IDispatch>& font, FontTarget& target) {
  com::Ptr<Font> source = font.TryAs<Font>();
  if (!source) Fail(com::DISP_E_TYPEMISMATCH, "the value is not a Font");
  // Taken before the target changes, so source and target may cover the same text.
  const document::CharacterProperties snapshot = source->Snapshot();
  target.Apply([&](document::CharacterProperties& run) { run.OverlayWith(snapshot); });
}

// Works out the effects from the runs on every access and wraps them in a new object, as the other
// effect getters below do.
com::Ptr<com::IDispatch> Font::Fill() {
  return com::Make<TextFillFormat>(TextEffectsOf(target_->Runs()).fillType);
}
com::Ptr<com::IDispatch> Font::TextShadow() {
  return com::Make<ShadowFormat>(TextEffectsOf(target_->Runs()).shadow);
}
com::Ptr<com::IDispatch> Font::Reflection() {
  return com::Make<ReflectionFormat>(TextEffectsOf(target_->Runs()).reflection);
}
com::Ptr<com::IDispatch> Font::ThreeD() {
  return com::Make<ThreeDFormat>(TextEffectsOf(target_->Runs()).threeD);
}
com::Ptr<com::IDispatch> Font::Glow() {
  return com::Make<GlowFormat>(TextEffectsOf(target_->Runs()).glowRadius);
}

}  // namespace standins::word
