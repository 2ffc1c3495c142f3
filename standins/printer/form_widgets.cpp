/*
 * Turns the form fields of a document model into fillable widgets on an already printed PDF. For
 * each field the layout gives a page and a box in top-down points; the box is flipped into PDF
 * coordinates, an annotation is created there, and its dictionary receives the name, value and
 * appearance. That same dictionary serves as field and as widget, so it is also collected in the
 * array that the catalog's form lists at the end. Layout pages and printed pages are matched by
 * index alone.
 */
#include "standins/printer/form_widgets.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "standins/engine/forms/form_fields.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/layout/document_layout.h"
#include "standins/layout/lines/check_box_square.h"
#include "standins/printer/widget_appearance.h"

namespace standins::printer {
namespace {

using engine::FormField;
using engine::FormFieldKind;
using engine::Tables;

/// Annotation flag: print the widget with the page.
constexpr int32_t kPrintFlag = 4;
/// Choice field flag: a combo box, as a drop-down is.
constexpr int32_t kComboFlag = 1 << 17;
/// The narrowest text widget: an empty result still gets room to type into.
constexpr double kMinTextWidth = 36;
// Size 0 lets the viewer choose the font size. The name Helv must match the key under which
// FormResources stores the font.
constexpr char kDefaultAppearance[] = "/Helv 0 Tf 0 g";

/// Where a widget goes: a page and a box in the layout's top-down points.
struct WidgetPlace {
  int32_t page = 0;
  layout::Rect box;
};

// Covers only the first line of a result, also when the result runs over several lines.
std::optional<WidgetPlace> TextPlace(layout::DocumentLayout& layout, const FormField& field) {
  const std::optional<layout::PagePoint> start = layout.PointOf(layout::kMainStory, field.resultStart);
  // The last position is the one before the result's end, but not before its start, so an empty
  // result still asks for one line.
  const std::vector<layout::LineBox> lines =
      layout.LinesOf(layout::kMainStory, field.resultStart, std::max(field.resultStart, field.resultEnd - 1));
  if (!start || lines.empty()) return std::nullopt;
  const layout::LineBox& line = lines.front();
  double right = line.rect.Right();
  const std::optional<layout::PagePoint> end = layout.PointOf(layout::kMainStory, field.resultEnd);
  // Ends the box at the result's end if that is on the same line; otherwise the box runs to the
  // line's right edge.
  if (end && end->page == start->page && end->y == start->y) right = end->x;
  // With a start at 100 and an end at 110, the right edge becomes 136, which makes the box 36
  // wide.
  right = std::max(right, start->x + kMinTextWidth);
  return WidgetPlace{line.page, {start->x, line.rect.y, right - start->x, line.rect.height}};
}

std::optional<WidgetPlace> CheckBoxPlace(layout::DocumentLayout& layout, const FormField& field) {
  const std::optional<layout::PagePoint> at = layout.PointOf(layout::kMainStory, field.begin);
  const std::vector<layout::LineBox> lines = layout.LinesOf(layout::kMainStory, field.begin, field.begin);
  if (!at || lines.empty()) return std::nullopt;
  const layout::Rect& line = lines.front().rect;
  // The layout keeps the box's room at the field's end mark; the box stays within it, so that it
  // never covers the text after it, also on a line spaced wider than the text's height.
  double room = std::numeric_limits<double>::infinity();
  // The position after the end mark is where the following text starts. If it lies on another line
  // or page, the room stays infinite and only the line limits the box.
  const std::optional<layout::PagePoint> after = layout.PointOf(layout::kMainStory, field.resultEnd + 1);
  if (after && after->page == at->page && after->y == at->y && after->x > at->x) room = after->x - at->x;
  return WidgetPlace{lines.front().page, layout::CheckBoxSquare(at->x, line.y, line.height, room)};
}

std::optional<WidgetPlace> PlaceOf(layout::DocumentLayout& layout, const FormField& field) {
  return field.kind == FormFieldKind::CheckBox ? CheckBoxPlace(layout, field) : TextPlace(layout, field);
}

// PDF measures upwards from the bottom of the page. On a page 792 high, a box at y 100 with height
// 12 gets its top at 692 and its bottom at 680.
pdf::FixedRect PdfRect(const layout::Rect& box, double pageHeight) {
  const auto fixed = [](double value) { return pdf::FloatToFixed(static_cast<float>(value)); };
  return {fixed(box.x), fixed(pageHeight - box.y), fixed(box.Right()), fixed(pageHeight - box.Bottom())};
}

/// Field names are unique in a form: a repeated or missing name gets a number.
class FieldNames {
 public:
  std::u16string Take(const std::u16string& wanted) {
    std::u16string name = wanted.empty() ? u"Field" : wanted;
    // Each try starts again from the wanted name: a second "Name" becomes "Name_2" and a third
    // "Name_3". A field that itself asks for the taken "Name_2" gets "Name_2_2".
    for (int32_t n = 2; used_.contains(name); ++n)
      name = (wanted.empty() ? u"Field" : wanted) + u"_" + Digits(n);
    used_.insert(name);
    return name;
  }

 private:
  static std::u16string Digits(int32_t n) {
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
  }
  std::set<std::u16string> used_;
};

void DescribeValue(const engine::PdfObjects& objects, pdf::Object widget, const FormField& field,
                   const layout::Rect& box) {
  pdf::Object appearances = objects.Dictionary();
  if (field.kind == FormFieldKind::CheckBox) {
    const char* state = field.checked ? "Yes" : "Off";
    objects.Put(widget, "FT", objects.Name("Btn"));
    objects.Put(widget, "V", objects.Name(state));
    // AS selects the appearance to show and V holds the value, so both get the same state name, or
    // the box would look different from what it holds.
    objects.Put(widget, "AS", objects.Name(state));
    objects.Put(appearances, "N", CheckBoxAppearances(objects, box.width));
  } else {
    // Check boxes are handled above, so what is not a text field here is written as a choice
    // field.
    objects.Put(widget, "FT", objects.Name(field.kind == FormFieldKind::Text ? "Tx" : "Ch"));
    objects.Put(widget, "V", objects.Text(field.value));
    objects.Put(widget, "DA", objects.Bytes(kDefaultAppearance));
    objects.Put(appearances, "N", EmptyAppearance(objects, box.width, box.height));
  }
  if (field.kind == FormFieldKind::DropDown) {
    // Without this flag a choice field is a list box, not a drop-down.
    objects.Put(widget, "Ff", objects.Integer(kComboFlag));
    const pdf::Object choices = objects.Array();
    for (const std::u16string& choice : field.choices) objects.Append(choices, objects.Text(choice));
    objects.Put(widget, "Opt", choices);
  }
  objects.Put(widget, "AP", appearances);
}

/// Releases an acquired page.
class PageLease {
 public:
  PageLease(pdf::Document document, int32_t index)
      : page_(Tables().Call(pdf::DocModel::AcquirePage, document, index)) {}
  ~PageLease() { Tables().Call(pdf::DocModel::ReleasePage, page_); }
  // A copy would release the same page a second time.
  PageLease(const PageLease&) = delete;
  PageLease& operator=(const PageLease&) = delete;
  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

// Expects a page index that the caller has checked against the printed document. Returns the
// annotation's dictionary for the form's field list.
pdf::Object AddWidget(const engine::PdfObjects& objects, layout::DocumentLayout& layout,
                      const FormField& field, const WidgetPlace& place, const std::u16string& name) {
  const double pageHeight = layout.Places().pages[static_cast<size_t>(place.page)].geometry.height;
  // Holds the page until the function returns, so it is released only after the widget has been
  // filled in.
  const PageLease page(objects.GetDocument(), place.page);
  const pdf::FixedRect rect = PdfRect(place.box, pageHeight);
  const pdf::Annotation annotation = Tables().Call(pdf::DocModel::CreateAnnotation, page.Get(),
                                                   pdf::kAfterLast, Tables().Atom("Widget"), &rect);
  // Without the print flag, viewers show the widget but leave it off paper.
  Tables().Call(pdf::DocModel::SetAnnotationFlags, annotation, kPrintFlag);
  const pdf::Object widget = Tables().Call(pdf::DocModel::AnnotationDictionary, annotation);
  objects.Put(widget, "T", objects.Text(name));
  DescribeValue(objects, widget, field, place.box);
  return widget;
}

pdf::Object FormResources(const engine::PdfObjects& objects) {
  const pdf::Object helvetica = objects.Dictionary();
  objects.Put(helvetica, "Type", objects.Name("Font"));
  objects.Put(helvetica, "Subtype", objects.Name("Type1"));
  objects.Put(helvetica, "BaseFont", objects.Name("Helvetica"));
  objects.Put(helvetica, "Encoding", objects.Name("WinAnsiEncoding"));
  const pdf::Object fonts = objects.Dictionary();
  objects.Put(fonts, "Helv", helvetica);
  const pdf::Object resources = objects.Dictionary();
  objects.Put(resources, "Font", fonts);
  return resources;
}

// Runs once, after the widgets exist. The form repeats the default appearance for fields without
// their own, and its resources supply the font named there.
void WriteForm(const engine::PdfObjects& objects, pdf::Object fields) {
  const pdf::Object form = objects.Dictionary(true);
  objects.Put(form, "Fields", fields);
  objects.Put(form, "DR", FormResources(objects));
  objects.Put(form, "DA", objects.Bytes(kDefaultAppearance));
  const pdf::Object catalog = Tables().Call(pdf::PdfObj::Catalog, objects.Layer());
  objects.Put(catalog, "AcroForm", form);
}

}  // namespace

void AddFormWidgets(pdf::Document printed, const document::Document& model, layout::DocumentLayout& layout) {
  const std::vector<FormField> formFields = engine::FormFieldsOf(model);
  // Leaves the printed document untouched, without even an empty form.
  if (formFields.empty()) return;
  const engine::PdfObjects objects(printed);
  const int32_t pageCount = Tables().Call(pdf::DocModel::PageCount, printed);
  const pdf::Object fields = objects.Array();
  FieldNames names;
  for (const FormField& field : formFields) {
    const std::optional<WidgetPlace> place = PlaceOf(layout, field);
    // A field without a place in the layout, or on a page that was not printed, is skipped before
    // it takes a name, so it uses up no number.
    if (!place || place->page < 0 || place->page >= pageCount) continue;
    objects.Append(fields, AddWidget(objects, layout, field, *place, names.Take(field.name)));
  }
  WriteForm(objects, fields);
}

}  // namespace standins::printer
