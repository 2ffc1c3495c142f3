// A shape's shadow, 3-D look, reflection, glow and soft edge, as its element states them.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_object.h"

namespace standins::word {

/// Whether the shape casts a shadow.
class ShadowFormat : public com::DispatchObject<ShadowFormat> {
 public:
  explicit ShadowFormat(bool visible) : visible_(visible) {}
  static const com::MemberTable& Members();
  int32_t Visible();

 private:
  bool visible_;
};

/// Whether the shape is drawn in three dimensions (extruded or bevelled).
class ThreeDFormat : public com::DispatchObject<ThreeDFormat> {
 public:
  explicit ThreeDFormat(bool visible) : visible_(visible) {}
  static const com::MemberTable& Members();
  int32_t Visible();

 private:
  bool visible_;
};

/// The shape's reflection: `Type` 0 when it has none.
class ReflectionFormat : public com::DispatchObject<ReflectionFormat> {
 public:
  explicit ReflectionFormat(bool present) : present_(present) {}
  static const com::MemberTable& Members();
  int32_t Type();

 private:
  bool present_;
};

/// The glow around a shape: `Radius` in points, 0 for none.
class GlowFormat : public com::DispatchObject<GlowFormat> {
 public:
  explicit GlowFormat(double radius) : radius_(radius) {}
  static const com::MemberTable& Members();
  double Radius() { return radius_; }

 private:
  double radius_;
};

/// The soft edge of a shape: `Radius` in points, 0 for none.
class SoftEdgeFormat : public com::DispatchObject<SoftEdgeFormat> {
 public:
  explicit SoftEdgeFormat(double radius) : radius_(radius) {}
  static const com::MemberTable& Members();
  double Radius() { return radius_; }

 private:
  double radius_;
};

}  // namespace standins::word
