#include "standins/word/shapes/shape_effects.h"

#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"

namespace standins::word {
namespace {

/// msoReflectionTypeNone, and the type reported for a reflection the file gives.
constexpr int32_t kNoReflection = 0;
constexpr int32_t kSomeReflection = 1;

}  // namespace

const com::MemberTable& ShadowFormat::Members() {
  using M = com::Member<ShadowFormat>;
  static const com::MemberTable table(u"ShadowFormat",
                                      EitherWay({M::Get(u"Visible", &ShadowFormat::Visible)}));
  return table;
}

int32_t ShadowFormat::Visible() { return Tristate(visible_); }

const com::MemberTable& ThreeDFormat::Members() {
  using M = com::Member<ThreeDFormat>;
  static const com::MemberTable table(u"ThreeDFormat",
                                      EitherWay({M::Get(u"Visible", &ThreeDFormat::Visible)}));
  return table;
}

int32_t ThreeDFormat::Visible() { return Tristate(visible_); }

const com::MemberTable& ReflectionFormat::Members() {
  using M = com::Member<ReflectionFormat>;
  static const com::MemberTable table(u"ReflectionFormat",
                                      EitherWay({M::Get(u"Type", &ReflectionFormat::Type)}));
  return table;
}

int32_t ReflectionFormat::Type() { return present_ ? kSomeReflection : kNoReflection; }

const com::MemberTable& GlowFormat::Members() {
  using M = com::Member<GlowFormat>;
  static const com::MemberTable table(u"GlowFormat", EitherWay({M::Get(u"Radius", &GlowFormat::Radius)}));
  return table;
}

const com::MemberTable& SoftEdgeFormat::Members() {
  using M = com::Member<SoftEdgeFormat>;
  static const com::MemberTable table(u"SoftEdgeFormat",
                                      EitherWay({M::Get(u"Radius", &SoftEdgeFormat::Radius)}));
  return table;
}

}  // namespace standins::word
