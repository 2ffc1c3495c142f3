/*
 * Prints a tag tree as text with the classes and style properties of each element added to its
 * line. The engine's dump supplies the lines, and a second walk over the same tree collects one
 * note per element, possibly an empty one. DumpStyledTree then joins the two by position, so both
 * walks have to visit the elements in the same order, parent before kids, with one line for each
 * element.
 */
#include "tests/module/styling/style_dump.h"

#include <fmt/format.h>

#include <sstream>
#include <vector>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "standins/engine/testing/tag_tree_dump.h"

namespace styling_test {

namespace {

/// The properties the dump shows, in this order.
constexpr const char* kProperties[] = {
    "text-align",
    "vertical-align",
    "background-color",
    "text-indent",
    "margin-left",
    "margin-right",
    "margin-top",
    "margin-bottom",
    "padding-left",
    "padding-top",
    "padding-right",
    "padding-bottom",
    "border-left-style",
    "border-left-color",
    "border-left-width",
    "border-right-style",
    "border-right-color",
    "border-right-width",
    "border-top-style",
    "border-top-color",
    "border-top-width",
    "border-bottom-style",
    "border-bottom-color",
    "border-bottom-width",
    "width",
    "display",
    "word-wrap",
    "writing-mode",
};

// Handles names, reals and integers; a value of another type shows as a question mark, so the
// property still appears in the dump.
std::string ValueText(pdf::Object value) {
  switch (vlmx::CallHost(pdf::PdfObj::Type, value)) {
    case pdf::ObjectType::Name:
      return vlmx::AtomText(vlmx::CallHost(pdf::PdfObj::NameAtom, value));
    case pdf::ObjectType::Real:
      return fmt::format("{}", vlmx::CallHost(pdf::PdfObj::RealValue, value));
    case pdf::ObjectType::Integer:
      return fmt::format("{}", vlmx::CallHost(pdf::PdfObj::IntegerValue, value));
    default:
      return "?";
  }
}

// Returns the text with its own leading space, or an empty string, so an element without classes
// adds nothing to its line. Classes that cannot be read are skipped.
std::string ClassesOf(pdf::Element element) {
  std::string text;
  const int32_t count = vlmx::CallHost(pdf::StructRead::ClassCount, element);
  for (int32_t i = 0; i < count; ++i) {
    pdf::Atom atom = pdf::kInvalidAtom;
    if (!vlmx::CallHost(pdf::StructRead::ClassAt, element, i, &atom)) continue;
    text += (text.empty() ? "" : " ") + std::string(vlmx::AtomText(atom));
  }
  return text.empty() ? text : " [" + text + "]";
}

// The order follows kProperties, not the order in which the styler wrote the values, so expected
// strings in the tests must list properties in that order. Unset properties are left out.
std::string PropertiesOf(pdf::Element element, pdf::DynamicView view) {
  const pdf::ViewStyle style = vlmx::CallHost(pdf::FTDocCreationPrivate::ElementStyle, view, element);
  if (style.IsNone()) return {};
  std::string text;
  for (const char* property : kProperties) {
    const pdf::Object value =
        vlmx::CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, vlmx::MakeAtom(property));
    if (value.IsNone()) continue;
    text += (text.empty() ? "" : " ") + std::string(property) + "=" + ValueText(value);
  }
  return text.empty() ? text : " <" + text + ">";
}

// The note is added before the kids are visited and even when it is empty; otherwise later notes
// would slip to the wrong lines. Kids that are not elements get no note.
void Collect(pdf::Element element, pdf::DynamicView view, std::vector<std::string>& notes) {
  notes.push_back(ClassesOf(element) + PropertiesOf(element, view));
  for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
    const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
    if (kid.IsElement()) Collect(kid.element, view, notes);
  }
}

}  // namespace

std::string DumpStyledTree(pdf::Document document, pdf::DynamicView view) {
  vlmx::HostFrame frame;
  standins::engine::testing::DumpOptions options;
  options.styles = view;
  const std::string tree = standins::engine::testing::DumpTagTree(document, options);
  pdf::Element root;
  // Without a structure root there is nothing to annotate, so the engine's dump is returned as it
  // is.
  if (!vlmx::CallHost(pdf::StructRead::Root, document, &root)) return tree;
  std::vector<std::string> notes;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::StructRead::RootKidCount, root); ++i) {
    pdf::Element kid;
    vlmx::CallHost(pdf::StructRead::RootKidAt, root, i, &kid);
    Collect(kid, view, notes);
  }
  std::istringstream lines(tree);
  std::string line, out;
  // Lines beyond the last note are kept without an addition, and each line gets its newline back
  // because getline drops it.
  for (size_t n = 0; std::getline(lines, line); ++n) out += line + (n < notes.size() ? notes[n] : "") + "\n";
  return out;
}

}  // namespace styling_test
