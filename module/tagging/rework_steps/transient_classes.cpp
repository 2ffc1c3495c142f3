/*
 * Walks the sections under the tree root depth first and takes the marker class off the text boxes
 * it meets. One swallowed step spans the whole walk, so after an error the elements not yet
 * reached keep their class.
 */
#include "module/tagging/rework_steps/transient_classes.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/element_class_number.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// The class with which the styling marks the text boxes that it did not rasterise.
constexpr std::string_view kNotRasterizedClass = "TBNotRasterized";

void DropFromKids(pdf::Element element) {
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (!kid.IsElement()) continue;
    // Called for its effect of taking the class off; the number it returns is not needed.
    if (TypeOf(kid.element) == GetTextBoxAtom()) GetElementClassNumber(kid.element, kNotRasterizedClass);
    // Text boxes are descended into as well, so nested ones are reached.
    DropFromKids(kid.element);
  }
}

}  // namespace

void DropTransientTextBoxClasses(pdf::Element root) {
  if (root.IsNone()) return;
  Swallow(ErrorKinds::Any, "DropTransientTextBoxClasses", [&] {
    HostFrame frame;
    const int32_t sections = CallHost(pdf::StructRead::RootKidCount, root);
    // The root's kids are read through calls of their own; KidCountOf and ReadStructKid serve from
    // the sections down.
    for (int32_t s = 0; s < sections; ++s) {
      pdf::Element section;
      CallHost(pdf::StructRead::RootKidAt, root, s, &section);
      if (!section.IsNone()) DropFromKids(section);
    }
  });
}

}  // namespace vlmx
