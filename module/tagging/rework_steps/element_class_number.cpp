#include "module/tagging/rework_steps/element_class_number.h"

#include <string>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/class_number.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The classes of a structure element through the host's structure tables.
class HostElementClasses final : public ElementClasses {
 public:
  explicit HostElementClasses(pdf::Element element) : element_(element) {}
  int32_t ClassCount() const override { return CallHost(pdf::StructRead::ClassCount, element_); }
  std::string ClassName(int32_t index) const override {
    const char* text = AtomText(ClassAtom(index));
    return text == nullptr ? std::string() : std::string(text);
  }
  void RemoveClass(int32_t index) override {
    const pdf::Atom atom = ClassAtom(index);
    if (atom != pdf::kInvalidAtom) CallHost(pdf::StructWrite::RemoveClass, element_, atom);
  }

 private:
  pdf::Atom ClassAtom(int32_t index) const {
    pdf::Atom atom = pdf::kInvalidAtom;
    if (!CallHost(pdf::StructRead::ClassAt, element_, index, &atom)) return pdf::kInvalidAtom;
    return atom;
  }

  pdf::Element element_;
};

}  // namespace

int32_t GetElementClassNumber(pdf::Element element, std::string_view name) {
  HostElementClasses classes(element);
  return GetClassNumber(classes, name);
}

}  // namespace vlmx
