// The attributes and inline style of an exported HTML table, row or cell written onto the
// dynamic-view style of its structure element.
#include <cstring>
#include <string>
#include <string_view>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/string_utilities.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/class_number.h"
#include "module/styling/css_color.h"
#include "module/styling/css_declaration.h"
#include "module/styling/css_length.h"
#include "module/styling/css_text.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/host_css_style.h"
#include "module/styling/table_style_provider.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/ft_doc_creation_private.h"

namespace vlmx {

namespace {

constexpr const char* kDefaultCellBorder = "1px solid rgb(0,0,0)";
constexpr float kInchInPoints = 72.0f;
/// Which span FTDocCreationPrivate 21 sets.
constexpr int32_t kRowSpan = 0;
constexpr int32_t kColumnSpan = 1;

bool CompositeAttributesEnabled() {
  static CachedFeatureFlag flag{flags::HandleCompositeAttributes};
  return flag.Enabled();
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal and does
// not throw.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Testing prefixes takes in the longhands too, such as border-top or padding-left, and also
// border-collapse and border-spacing.
bool IsBoxProperty(std::string_view property) {
  return StartsWith(property, "border") || StartsWith(property, "padding") || StartsWith(property, "margin");
}

// Drops spaces and tabs inside the text as well as at its ends.
std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (const char c : text)
    if (c != ' ' && c != '\t') kept += c;
  return kept;
}

/// One element's style and the state the attributes share.
class AttributeWriter {
 public:
  // borderFlag and widthSum belong to the caller and outlast this writer. That is how a table's
  // border reaches its cells: the writer for the table sets the flag, and the writers for the
  // cells after it read it. widthSum may be null, and then no widths are added up.
  AttributeWriter(pdf::Element element, pdf::ViewStyle style, bool& borderFlag, float* widthSum)
      : type_(TypeOf(element)), style_(style), css_(style), borderFlag_(borderFlag), widthSum_(widthSum) {}

  void Run(const tinyxml2::XMLAttribute* attributes) {
    // Each table starts with the flag cleared, so the border of an earlier table does not spread
    // to its cells.
    if (type_ == GetTableAtom()) {
      borderFlag_ = false;
    } else if (borderFlag_ && (type_ == GetTDAtom() || type_ == GetTHAtom())) {
      // Written ahead of the cell's attributes, so a border the cell declares itself is applied
      // later, over the default.
      WriteDefaultBorder();
    }
    for (const tinyxml2::XMLAttribute* a = attributes; a != nullptr; a = a->Next()) {
      const std::string name = a->Name();
      const std::string value = a->Value();
      if (!name.empty() && !value.empty()) Apply(name, value);
    }
  }

 private:
  // Names are matched exactly, including case, and a name not listed here, such as a width
  // attribute, is dropped. A width inside `style` does get through.
  void Apply(const std::string& name, const std::string& value) {
    if (name == "style") return ApplyInlineStyle(value);
    if (name == "rowspan") return SetSpan(kRowSpan, value);
    if (name == "colspan") return SetSpan(kColumnSpan, value);
    if (name == "border") return ApplyBorder(value);
    // CSS float has no centre, so centring is done with automatic side margins; other values, such
    // as "right", go to float unchanged.
    if (name == "align")
      return value == "center" ? ApplyCssProperty(css_, "margin", "0 auto")
                               : css_.SetTextProperty("float", value);
    if (name == "valign") return css_.SetTextProperty("vertical-align", value);
    if (name == "cellpadding") return ApplyCssProperty(css_, "padding", value);
    if (name == "dir") return css_.SetTextProperty("direction", value);
    if (name == "cellspacing") return ApplyCellSpacing(value);
  }

  void WriteDefaultBorder() {
    if (CompositeAttributesEnabled()) return ApplyCssProperty(css_, "border", kDefaultCellBorder);
    css_.SetTextProperty("border", kDefaultCellBorder);
  }

  // A value without a readable leading number is sent to the host as 0.
  void SetSpan(int32_t which, const std::string& value) {
    CallHost(pdf::FTDocCreationPrivate::SetCellSpan, style_, which, ReadLeadingInt32(value).value_or(0));
  }

  // The value is first written as it stands. On a table with border="1" the default border then
  // follows, and the flag makes the later cells take it too; a table with border="2" leaves the
  // flag cleared.
  void ApplyBorder(const std::string& value) {
    ApplyCssProperty(css_, "border", value);
    if (type_ != GetTableAtom() || value != "1") return;
    borderFlag_ = true;
    WriteDefaultBorder();
  }

  /// An unreadable number throws std::invalid_argument, which fails the table.
  void ApplyCellSpacing(const std::string& value) {
    // std::stof stops at the first character that is not part of the number, so "2" and "2pt" both
    // give 2 points.
    css_.SetLengthProperty("border-spacing", {std::stof(value), CssUnit::kPoints});
    // In CSS, border-spacing has an effect only while borders are separate.
    css_.SetTextProperty("border-collapse", "separate");
  }

  // Taken by value because the loop eats the text from the front. The added semicolon closes the
  // last declaration: "width:50pt;color:red" gives two rounds, and the empty piece left by a
  // semicolon already at the end is skipped. Only the first colon splits, so later ones stay in
  // the value.
  void ApplyInlineStyle(std::string text) {
    text += ";";
    for (size_t end = text.find(';'); end != std::string::npos; end = text.find(';')) {
      const std::string declaration = text.substr(0, end);
      text.erase(0, end + 1);
      const size_t colon = declaration.find(':');
      if (declaration.empty() || colon == std::string::npos) continue;
      std::string value = declaration.substr(colon + 1);
      TrimLeadingSpace(value);
      ApplyDeclaration(declaration.substr(0, colon), value);
    }
  }

  void ApplyDeclaration(const std::string& rawProperty, std::string value) {
    // Percentages stay out of the sum because they are no length of their own.
    if (widthSum_ != nullptr && rawProperty == "width" && !EndsWith(value, "%")) AddToWidthSum(value);
    std::string property = WithoutBlanks(rawProperty);
    if (property.empty() || value.empty() || StartsWith(property, "page-break-inside")) return;
    // The shorthand and every longhand that starts with "background" end up in the one property
    // background-color.
    if (StartsWith(property, "background")) {
      property = "background-color";
      ParseCssColor(value);
    }
    // Goes before the length test because a box value may have several parts, such as "0in 5.4pt".
    // With the flag off, box properties take the same path as the rest.
    if (IsBoxProperty(property) && CompositeAttributesEnabled())
      return ApplyCssProperty(css_, property, value);
    if (const std::optional<CssLength> length = ParseCssLength(value))
      return css_.SetLengthProperty(property, *length);
    css_.SetTextProperty(property, value);
  }

  // Adds up in points: "1.5in" adds 108 and "20pt" adds 20. Text without a number makes std::stof
  // throw, which leaves the writer.
  void AddToWidthSum(const std::string& value) {
    float width = std::stof(value);
    if (EndsWith(value, "in")) width *= kInchInPoints;
    *widthSum_ += width;
  }

  pdf::Atom type_;
  pdf::ViewStyle style_;
  HostCssStyle css_;
  bool& borderFlag_;
  float* widthSum_;
};

}  // namespace

// A host error ends the writes quietly and keeps those made before it; an unreadable number
// leaves to the caller, which fails the table.
void HandleCompositeAttributes(const tinyxml2::XMLAttribute* attributes, pdf::Element element,
                               bool& borderFlag, float* widthSum, pdf::DynamicView view) {
  try {
    HostFrame frame;
    const pdf::ViewStyle style = GetDynamicViewStyle(element, view);
    if (style.IsNone()) {
      // Run is not reached without a style, so the flag is cleared here as well; otherwise the
      // table's cells would take on the border of an earlier table.
      if (TypeOf(element) == GetTableAtom()) borderFlag = false;
      return;
    }
    AttributeWriter(element, style, borderFlag, widthSum).Run(attributes);
  } catch (const StyleHostError&) {
    // The host refused a write; the writes before it stay.
  } catch (...) {
    SwallowCurrent(ErrorKinds::Host, "HandleCompositeAttributes");
  }
}

}  // namespace vlmx
