/*
 * Compares the names that a Word document merges with the fields of its attached data source, and
 * words a warning for each name the source lacks. Both lists are read through Word's object model,
 * so the document must be active and its source attached first; a failing call leaves as
 * com::Error for the caller to handle. Names are compared without regard to case throughout.
 */
#include "cli/merge_field_check.h"

#include "platform/com/dispatch_client.h"
#include "platform/win/text.h"
#include "standins/document/model/ascii_case.h"
#include "standins/word/mailmerge/merge_record.h"

namespace cli {
namespace {

/// The separator that some spreadsheets write in place of the comma.
constexpr char16_t kSemicolon = u';';

com::Dispatch ChildOf(const com::Dispatch& object, std::u16string_view name) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
}

/// The names that the document's MERGEFIELD fields merge, each once, in document order.
std::vector<std::u16string> MergedNames(const com::Dispatch& document) {
  const com::Dispatch fields = ChildOf(document, u"Fields");
  std::vector<std::u16string> names;
  const int32_t count = fields.Get<int32_t>(u"Count");
  // Word's collections count from 1, so the last index is the count itself.
  for (int32_t index = 1; index <= count; ++index) {
    const com::Dispatch field(fields.Call<com::Ptr<com::IDispatch>>(u"Item", index));
    const std::u16string code = ChildOf(field, u"Code").Get<std::u16string>(u"Text");
    const std::u16string name = standins::word::MergeFieldName(code);
    // Field codes that yield no merge name are passed over.
    if (name.empty()) continue;
    // The first spelling is kept: fields "City" and then "CITY" give one entry, "City", and so one
    // warning at most.
    bool known = false;
    for (const std::u16string& seen : names)
      known = known || standins::document::EqualsIgnoringCase(seen, name);
    if (!known) names.push_back(name);
  }
  return names;
}

// Follows ActiveDocument's MailMerge, DataSource and FieldNames, keeping the source's order, in
// which the warnings later list the fields.
std::vector<std::u16string> SourceNames(const com::Dispatch& document) {
  const com::Dispatch names = ChildOf(ChildOf(ChildOf(document, u"MailMerge"), u"DataSource"), u"FieldNames");
  std::vector<std::u16string> all;
  const int32_t count = names.Get<int32_t>(u"Count");
  for (int32_t index = 1; index <= count; ++index)
    all.push_back(
        com::Dispatch(names.Call<com::Ptr<com::IDispatch>>(u"Item", index)).Get<std::u16string>(u"Name"));
  return all;
}

bool Has(const std::vector<std::u16string>& names, std::u16string_view name) {
  for (const std::u16string& candidate : names)
    if (standins::document::EqualsIgnoringCase(candidate, name)) return true;
  return false;
}

// Quotes each name and puts a comma between them: Name and City become "Name", "City". An empty
// list gives an empty text.
std::string SourceFieldsText(const std::vector<std::u16string>& names) {
  std::string text;
  for (const std::u16string& name : names)
    text += (text.empty() ? "\"" : ", \"") + win::Utf16ToUtf8(name) + "\"";
  return text;
}

}  // namespace

std::vector<std::string> MissingFieldWarnings(com::IDispatch* word) {
  const com::Dispatch document = ChildOf(com::Dispatch(com::Ptr<com::IDispatch>(word)), u"ActiveDocument");
  const std::vector<std::u16string> source = SourceNames(document);
  std::vector<std::string> warnings;
  for (const std::u16string& name : MergedNames(document)) {
    if (Has(source, name)) continue;
    warnings.push_back("the data source has no field \"" + win::Utf16ToUtf8(name) +
                       "\", so every record merges it empty (its fields: " + SourceFieldsText(source) + ")");
  }
  // A first row of "Name;City" read with commas is one field of that whole name, so real names go
  // missing. The hint needs an earlier warning: a document whose fields all match gets none. The
  // size test comes before front(), which needs an element.
  if (!warnings.empty() && source.size() == 1 && source.front().find(kSemicolon) != std::u16string::npos)
    warnings.push_back(
        "the data source's first row holds semicolons; its fields must be separated by commas");
  return warnings;
}

}  // namespace cli
