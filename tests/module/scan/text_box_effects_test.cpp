// The taggability test of text boxes on a small double of a shape's drawing formats, which sets
// each effect and each odd value (mixed fills, double lines) directly.
#include <gtest/gtest.h>

#include "module/capture/text_box_checks.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"
#include "platform/word/shapes.h"

namespace scan_test {
namespace {

/// One drawing format (fill, line, shadow, 3-D, reflection, glow, soft edge) with every value
/// the test reads; plain values unless a case sets them.
class Format : public com::DispatchObject<Format> {
 public:
  // The table is a function-local static: it is built on the first call and shared by all Format
  // objects. It binds the names the code under test asks for to the getters; a value without an
  // entry here cannot be read by name.
  static const com::MemberTable& Members() {
    using M = com::Member<Format>;
    static const com::MemberTable table(u"Format", {
                                                       M::Get(u"Type", &Format::Type),
                                                       M::Get(u"Visible", &Format::Visible),
                                                       M::Get(u"Style", &Format::Style),
                                                       M::Get(u"Radius", &Format::Radius),
                                                   });
    return table;
  }
  int32_t Type() { return type; }
  int32_t Visible() { return visible; }
  int32_t Style() { return style; }
  float Radius() { return radius; }

  // Each default stands for "no effect" in the cases below: nothing visible, line style 1, radius
  // 0. A case therefore changes just the one value it is about.
  int32_t type = 0;
  int32_t visible = 0;
  int32_t style = 1;
  float radius = 0.0f;
};

/// A floating shape with only its drawing formats.
class ShapeDouble : public com::DispatchObject<ShapeDouble> {
 public:
  // Each entry returns a Format as a plain IDispatch, so a check goes through two lookups by name:
  // first the format, such as Glow, then its value, such as Radius.
  static const com::MemberTable& Members() {
    using M = com::Member<ShapeDouble>;
    static const com::MemberTable table(u"Shape", {
                                                      M::Get(u"Fill", &ShapeDouble::Fill),
                                                      M::Get(u"Shadow", &ShapeDouble::Shadow),
                                                      M::Get(u"Line", &ShapeDouble::Line),
                                                      M::Get(u"ThreeD", &ShapeDouble::ThreeD),
                                                      M::Get(u"Reflection", &ShapeDouble::Reflection),
                                                      M::Get(u"Glow", &ShapeDouble::Glow),
                                                      M::Get(u"SoftEdge", &ShapeDouble::SoftEdge),
                                                  });
    return table;
  }
  // A fill needs type 1 to count as plain solid, while the shared default 0 has to remain for the
  // reflection, where a type of 1 already means an effect.
  ShapeDouble() { fill->type = 1; }
  com::Ptr<com::IDispatch> Fill() { return fill; }
  com::Ptr<com::IDispatch> Shadow() { return shadow; }
  com::Ptr<com::IDispatch> Line() { return line; }
  com::Ptr<com::IDispatch> ThreeD() { return threeD; }
  com::Ptr<com::IDispatch> Reflection() { return reflection; }
  com::Ptr<com::IDispatch> Glow() { return glow; }
  com::Ptr<com::IDispatch> SoftEdge() { return softEdge; }

  // Every format is an object of its own. If two members shared one, a case that sets the shadow
  // visible would also switch on, say, the 3-D format, and no longer test a single effect.
  com::Ptr<Format> fill = com::Make<Format>(), shadow = com::Make<Format>(), line = com::Make<Format>(),
                   threeD = com::Make<Format>(), reflection = com::Make<Format>(), glow = com::Make<Format>(),
                   softEdge = com::Make<Format>();
};

TEST(TextBoxEffectsTest, AnyGraphicEffectMakesATextBoxUntaggable) {
  // The lambdas capture nothing, so they convert to this plain function pointer.
  struct Case {
    const char* name;
    void (*apply)(ShapeDouble&);
    bool taggable;
  };
  // Visible is -1 when true, and -2 is the mixed value, which counts as plain for fills and lines
  // alike. The glow rows fix the limit: radius 0.0 stays taggable and 0.5 does not, so it is the
  // size of the radius that decides and not the presence of a glow object.
  const Case cases[] = {
      {"plain solid fill", [](ShapeDouble&) {}, true},
      {"mixed fill", [](ShapeDouble& s) { s.fill->type = -2; }, true},
      {"gradient fill", [](ShapeDouble& s) { s.fill->type = 3; }, false},
      {"visible shadow", [](ShapeDouble& s) { s.shadow->visible = -1; }, false},
      {"double line", [](ShapeDouble& s) { s.line->style = 3; }, false},
      {"mixed line style", [](ShapeDouble& s) { s.line->style = -2; }, true},
      {"3-D", [](ShapeDouble& s) { s.threeD->visible = -1; }, false},
      {"reflection", [](ShapeDouble& s) { s.reflection->type = 1; }, false},
      {"glow of radius 0", [](ShapeDouble& s) { s.glow->radius = 0.0f; }, true},
      {"glow of radius 0.5", [](ShapeDouble& s) { s.glow->radius = 0.5f; }, false},
      {"soft edge", [](ShapeDouble& s) { s.softEdge->radius = 2.0f; }, false},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure in this round, as the expectation itself shows only true
    // or false.
    SCOPED_TRACE(c.name);
    // A new shape for each case, so that an effect set by one row cannot carry over into the next.
    const com::Ptr<ShapeDouble> shape = com::Make<ShapeDouble>();
    // The effect is set before the shape is wrapped as IDispatch, because afterwards the double is
    // reached through its member table, which has getters only.
    c.apply(*shape);
    // An empty text box is judged on its shape alone.
    EXPECT_EQ(vlmx::IsTextBoxTaggable(word::Shape(com::Ptr<com::IDispatch>(shape)), word::TextFrame(), false),
              c.taggable);
  }
}

}  // namespace
}  // namespace scan_test
