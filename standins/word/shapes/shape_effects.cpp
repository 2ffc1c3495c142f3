/*
 * Publishes a shape's shadow, 3-D look, reflection, glow and soft edge to callers that ask by
 * name. Each object answers from the value it was built with, and its member table is a
 * function-local static, built on the first call and shared by all instances of the class. Only
 * the shadow's transparency can be set, through a writer that whoever creates the object hands in.
 */
#include "standins/word/shapes/shape_effects.h"

#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"

namespace standins::word {
const com::MemberTable& ShadowFormat::Members() {
  using M = com::Member<ShadowFormat>;
  static const com::MemberTable table(
      u"ShadowFormat",
      EitherWay({M::Get(u"Visible", &ShadowFormat::Visible),
                 M::Property(u"Transparency", &ShadowFormat::Transparency, &ShadowFormat::SetTransparency)}));
  return table;
}

void ShadowFormat::SetTransparency(double transparency) {
  if (transparency < 0.0 || transparency > 1.0) Fail(kValueOutOfRange, "transparency lies between 0 and 1");
  // Without a writer the shadow is read-only; calling an empty std::function would throw
  // std::bad_function_call instead.
  if (!write_) Fail(kCommandFailed, "this shadow cannot be changed");
  write_(transparency);
  // Kept only once the writer has returned, so a failed write leaves the old value.
  transparency_ = transparency;
}

const com::MemberTable& ThreeDFormat::Members() {
  using M = com::Member<ThreeDFormat>;
  static const com::MemberTable table(u"ThreeDFormat",
                                      EitherWay({M::Get(u"Visible", &ThreeDFormat::Visible)}));
  return table;
}

const com::MemberTable& ReflectionFormat::Members() {
  using M = com::Member<ReflectionFormat>;
  static const com::MemberTable table(u"ReflectionFormat",
                                      EitherWay({M::Get(u"Type", &ReflectionFormat::Type)}));
  return table;
}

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
