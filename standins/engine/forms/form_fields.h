// The legacy form fields of a document's main text (FORMTEXT, FORMCHECKBOX, FORMDROPDOWN with
// their w:ffData): what a printed copy turns into fillable widgets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standins::document {
class Document;
class Story;
}  // namespace standins::document

namespace standins::engine {

enum class FormFieldKind : uint8_t { Text, CheckBox, DropDown };

/// One form field and where it stands in the main story.
struct FormField {
  FormFieldKind kind = FormFieldKind::Text;
  /// w:ffData/w:name; may be empty.
  std::u16string name;
  /// The text shown: a text field's result, a drop-down's chosen entry.
  std::u16string value;
  /// A check box's state (w:checked, else w:default).
  bool checked = false;
  /// A drop-down's entries.
  std::vector<std::u16string> choices;
  /// The begin mark and the result's [start, end); a field without a result has start == end.
  int32_t begin = 0, resultStart = 0, resultEnd = 0;
};

/// The form fields of the main story, in document order.
std::vector<FormField> FormFieldsOf(const document::Document& model);

/// Whether the check-box form field whose end mark stands at `position` of any story is checked;
/// false when no form field ends there.
bool CheckBoxEndingAtIsChecked(const document::Story& story, int32_t position);

}  // namespace standins::engine
