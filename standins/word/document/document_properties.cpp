/*
 * Serves a document's built-in properties from one static table that pairs an index and a name
 * with a reader into the model. A lookup finds the entry, its reader runs against the model at
 * that moment, and the result goes into a property object that keeps its own name and value with
 * no link to the document. A later change to the model therefore does not show in a property
 * already handed out; asking for the item again reads it afresh.
 */
#include "standins/word/document/document_properties.h"

#include <functional>
#include <vector>

#include "platform/com/ascii_case.h"
#include "platform/com/value_conversion.h"
#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"

namespace standins::word {
namespace {

using ::word::WdBuiltInProperty;
using Reader = std::function<com::Variant(document::Document&)>;

struct Known {
  WdBuiltInProperty index;
  // Views a string literal, which lasts as long as the program; a view of a temporary string would
  // dangle in the static table.
  std::u16string_view name;
  Reader read;
};

// The reader captures only the member pointer and is given the model on each call, so one table
// serves every document. The overload is chosen by the class the pointer belongs to: title takes
// this one, company the next.
Reader Text(std::u16string document::CoreProperties::*member) {
  return [member](document::Document& model) { return com::ToVariant(model.Core().*member); };
}

Reader Text(std::u16string document::AppProperties::*member) {
  return [member](document::Document& model) { return com::ToVariant(model.App().*member); };
}

// A count the model does not hold comes back as a default-constructed Variant, which keeps it
// apart from a stored 0. Nothing is counted here.
Reader Count(std::optional<int32_t> document::AppProperties::*member) {
  return [member](document::Document& model) {
    const std::optional<int32_t>& value = model.App().*member;
    return value ? com::ToVariant(*value) : com::Variant();
  };
}

const std::vector<Known>& KnownProperties() {
  static const std::vector<Known> known = {
      {WdBuiltInProperty::Title, u"Title", Text(&document::CoreProperties::title)},
      {WdBuiltInProperty::Subject, u"Subject", Text(&document::CoreProperties::subject)},
      {WdBuiltInProperty::Author, u"Author", Text(&document::CoreProperties::creator)},
      {WdBuiltInProperty::Keywords, u"Keywords", Text(&document::CoreProperties::keywords)},
      {WdBuiltInProperty::Comments, u"Comments", Text(&document::CoreProperties::description)},
      {WdBuiltInProperty::Template, u"Template", Text(&document::AppProperties::templateName)},
      {WdBuiltInProperty::LastAuthor, u"Last Author", Text(&document::CoreProperties::lastModifiedBy)},
      {WdBuiltInProperty::Revision, u"Revision Number", Text(&document::CoreProperties::revision)},
      {WdBuiltInProperty::AppName, u"Application Name", Text(&document::AppProperties::application)},
      {WdBuiltInProperty::Pages, u"Number of Pages", Count(&document::AppProperties::pages)},
      {WdBuiltInProperty::Words, u"Number of Words", Count(&document::AppProperties::words)},
      {WdBuiltInProperty::Characters, u"Number of Characters", Count(&document::AppProperties::characters)},
      {WdBuiltInProperty::Category, u"Category", Text(&document::CoreProperties::category)},
      {WdBuiltInProperty::Manager, u"Manager", Text(&document::AppProperties::manager)},
      {WdBuiltInProperty::Company, u"Company", Text(&document::AppProperties::company)},
      {WdBuiltInProperty::Lines, u"Number of Lines", Count(&document::AppProperties::lines)},
      {WdBuiltInProperty::Paragraphs, u"Number of Paragraphs", Count(&document::AppProperties::paragraphs)},
  };
  return known;
}

// A BSTR is matched by name with ASCII case folded on both sides, so "last author" finds "Last
// Author". Any other type is converted to a number and compared with the enum values, not with
// positions in the table.
const Known& Find(const com::Variant& index) {
  if (index.vt == com::VT_BSTR) {
    const std::u16string name = com::FoldAsciiCase(com::FromVariant<std::u16string>(index));
    for (const Known& known : KnownProperties()) {
      if (com::FoldAsciiCase(known.name) == name) return known;
    }
  } else {
    const auto wanted = static_cast<WdBuiltInProperty>(com::FromVariant<int32_t>(index));
    for (const Known& known : KnownProperties()) {
      if (known.index == wanted) return known;
    }
  }
  NoSuchMember("no such document property");
}

}  // namespace

const com::MemberTable& DocumentProperties::Members() {
  using M = com::Member<DocumentProperties>;
  // DISPID_VALUE makes Item the default member, so a script can index the collection directly, as
  // in props("Title").
  static const com::MemberTable table(u"DocumentProperties",
                                      EitherWay({
                                          M::Get(u"Count", &DocumentProperties::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &DocumentProperties::Item),
                                      }));
  return table;
}

int32_t DocumentProperties::Count() { return (State(), static_cast<int32_t>(KnownProperties().size())); }

com::Ptr<com::IDispatch> DocumentProperties::Item(const com::Variant& index) {
  // The lookup comes first, so an unknown index fails before the model is asked for.
  const Known& known = Find(index);
  return com::Make<DocumentProperty>(std::u16string(known.name), known.read(Model()));
}

const com::MemberTable& DocumentProperty::Members() {
  using M = com::Member<DocumentProperty>;
  static const com::MemberTable table(u"DocumentProperty",
                                      EitherWay({
                                          M::Get(u"Name", &DocumentProperty::Name),
                                          M::Get(u"Value", com::DISPID_VALUE, &DocumentProperty::Value),
                                      }));
  return table;
}

com::Ptr<com::IDispatch> NewBuiltInProperties(const std::shared_ptr<DocumentState>& document) {
  return com::Make<DocumentProperties>(document);
}

}  // namespace standins::word
