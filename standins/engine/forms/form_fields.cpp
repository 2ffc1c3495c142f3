#include "standins/engine/forms/form_fields.h"

#include <optional>
#include <pugixml.hpp>

#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/document/read/xml_values.h"

namespace standins::engine {
namespace {

std::optional<FormFieldKind> KindOf(const std::u16string& keyword) {
  if (keyword == u"FORMTEXT") return FormFieldKind::Text;
  if (keyword == u"FORMCHECKBOX") return FormFieldKind::CheckBox;
  if (keyword == u"FORMDROPDOWN") return FormFieldKind::DropDown;
  return std::nullopt;
}

/// The w:ffData of the field's begin mark; empty when the field has none.
pugi::xml_node FormDataOf(const document::Field& field) {
  if (field.beginHome == nullptr) return {};
  for (const document::Inline& item : field.beginHome->items) {
    if (item.kind == document::InlineKind::FieldBegin && item.object == &field && item.raw)
      return pugi::xml_node(item.raw.Node()).child("w:ffData");
  }
  return {};
}

/// w:val of a child; a bare element (<w:checked/>) counts as on.
bool SwitchOf(const pugi::xml_node& node) {
  if (!node) return false;
  const std::string_view value = node.attribute("w:val").value();
  return value.empty() || value == "1" || value == "true" || value == "on";
}

bool CheckedOf(const pugi::xml_node& data) {
  const pugi::xml_node box = data.child("w:checkBox");
  if (box.child("w:checked")) return SwitchOf(box.child("w:checked"));
  return SwitchOf(box.child("w:default"));
}

std::vector<std::u16string> ChoicesOf(const pugi::xml_node& data) {
  std::vector<std::u16string> choices;
  for (const pugi::xml_node entry : data.child("w:ddList").children("w:listEntry"))
    choices.push_back(document::xml::Utf16(entry.attribute("w:val").value()));
  return choices;
}

FormField Describe(const document::Story& story, const document::FieldSpan& span, FormFieldKind kind,
                   const pugi::xml_node& data) {
  FormField field;
  field.kind = kind;
  field.name = document::xml::Utf16(data.child("w:name").attribute("w:val").value());
  field.begin = span.begin;
  field.resultStart = span.separate >= 0 ? span.separate + 1 : span.end;
  field.resultEnd = span.end;
  field.value = story.Text(field.resultStart, field.resultEnd);
  field.checked = kind == FormFieldKind::CheckBox && CheckedOf(data);
  if (kind == FormFieldKind::DropDown) field.choices = ChoicesOf(data);
  return field;
}

}  // namespace

std::vector<FormField> FormFieldsOf(const document::Document& model) {
  const document::Story& story = model.Main();
  std::vector<FormField> fields;
  for (const document::FieldSpan& span : document::FieldsOf(story)) {
    const std::optional<FormFieldKind> kind =
        KindOf(document::FieldKeyword(document::FieldCode(story, span)));
    const pugi::xml_node data = FormDataOf(*span.field);
    if (kind && data) fields.push_back(Describe(story, span, *kind, data));
  }
  return fields;
}

bool CheckBoxEndingAtIsChecked(const document::Story& story, int32_t position) {
  const document::Location at = story.Locate(position);
  if (at.paragraph == nullptr) return false;
  const auto [index, inside] = at.paragraph->ItemAt(at.offset);
  if (index >= at.paragraph->items.size() || inside != 0) return false;
  const document::Inline& item = at.paragraph->items[index];
  if (item.kind != document::InlineKind::FieldEnd || item.object == nullptr) return false;
  const auto* field = dynamic_cast<const document::Field*>(item.object);
  return field != nullptr && CheckedOf(FormDataOf(*field));
}

}  // namespace standins::engine
