// The count of decorations drawn for one paragraph on a page, as the structure pass explains
// them from Word's formatting: each underlined, struck or highlighted stretch once per line it
// covers, shading once per line, each border side once; and each check box drawn as a path,
// which no formatting explains. The decoration of a hyperlink's text or of a list label is not
// among them: the structure pass never looks for formatting inside a link, and a label is no
// text of the paragraph's range, so counting either would leave a decoration that nothing
// explains. Nor is the character shading inside a shaded
// paragraph: Word reads it as the paragraph's shading, which counts once per line.
#pragma once

#include <array>
#include <cstdint>

#include "standins/layout/pages/page.h"

namespace standins::engine {

/// Decorations drawn for the text of one paragraph fragment.
class DecorationCount {
 public:
  enum class Kind : uint8_t { Underline, Strike, Highlight };

  /// Starts a new paragraph fragment.
  void Reset() { *this = DecorationCount(); }
  /// Adds a piece of a decorated stretch; a piece that goes on where the last one of its kind
  /// ended on the same line extends it.
  void Add(Kind kind, size_t line, double x, double width);
  /// Adds a piece drawn under or through a hyperlink's text: it is not a stretch of its own, but
  /// it joins the stretch it continues to the one that goes on after it.
  void Bridge(Kind kind, size_t line, double x, double width);
  /// Adds a check box's square.
  void AddCheckBox() { ++stretches_; }
  /// The total, with the fragment's shading and border decorations.
  uint32_t Total(const layout::ParagraphFragment& fragment) const;

 private:
  struct Stretch {
    bool open = false;
    size_t line = 0;
    double right = 0;
  };
  std::array<Stretch, 3> last_{};
  uint32_t stretches_ = 0;
};

}  // namespace standins::engine
