// A shape's shadow, 3-D look, reflection, glow and soft edge, as its element states them.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/com/dispatch_object.h"

namespace standins::word {

/// Whether a shape or text casts a shadow: a tristate, -2 when runs of text differ.
class ShadowFormat : public com::DispatchObject<ShadowFormat> {
 public:
  using Writer = std::function<void(double)>;
  explicit ShadowFormat(int32_t visible, double transparency = 0.0, Writer write = {})
      : visible_(visible), transparency_(transparency), write_(std::move(write)) {}
  static const com::MemberTable& Members();
  int32_t Visible() { return visible_; }
  /// The shadow colour's transparency, 0 (opaque) to 1.
  double Transparency() { return transparency_; }
  void SetTransparency(double transparency);

 private:
  int32_t visible_;
  double transparency_;
  Writer write_;
};

/// Whether a shape or text is drawn in three dimensions: a tristate, -2 when runs differ.
class ThreeDFormat : public com::DispatchObject<ThreeDFormat> {
 public:
  explicit ThreeDFormat(int32_t visible) : visible_(visible) {}
  static const com::MemberTable& Members();
  int32_t Visible() { return visible_; }

 private:
  int32_t visible_;
};

/// A reflection: `Type` 0 for none, 1 for one the file gives, -2 when runs differ.
class ReflectionFormat : public com::DispatchObject<ReflectionFormat> {
 public:
  explicit ReflectionFormat(int32_t type) : type_(type) {}
  static const com::MemberTable& Members();
  int32_t Type() { return type_; }

 private:
  int32_t type_;
};

/// msoReflectionTypeNone, the type reported for a reflection the file gives, and mixed.
inline constexpr int32_t kNoReflection = 0;
inline constexpr int32_t kSomeReflection = 1;
inline constexpr int32_t kMixedEffect = -2;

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
