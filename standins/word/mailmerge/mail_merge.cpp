/*
 * Serves a document's mail merge: attaching a CSV file as data source, moving through its records,
 * listing columns and merge fields, and starting the merge. The settings, the table and the active
 * record live in one state object on the document, created on first use and shared by the objects
 * handed out here. OpenDataSource has to succeed before the data source can be reached or Execute
 * can run; without a table both fail. The merge itself is left to ExecuteMergeToNewDocument. Merge
 * fields are found by scanning the main story anew on each request.
 */
#include "standins/word/mailmerge/mail_merge.h"

#include <algorithm>
#include <array>

#include "platform/com/member_binding.h"
#include "platform/win/paths.h"
#include "platform/word/constants.h"
#include "platform/word/mail_merge.h"
#include "standins/document/model/ascii_case.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/fields/field_code.h"
#include "standins/word/fields/field_places.h"
#include "standins/word/fields/fields.h"
#include "standins/word/mailmerge/mail_merge_state.h"
#include "standins/word/mailmerge/merge_execute.h"

namespace standins::word {
namespace {

using ::word::WdFieldType;

/// WdMailMergeState.
constexpr int32_t kNormalDocument = 0;
constexpr int32_t kMainAndDataSource = 2;
/// WdMailMergeMainDocType.
constexpr int32_t kNotAMergeDocument = -1;
/// WdMailMergeActiveRecord.
constexpr int32_t kNextRecord = -2;
// These requests are negative, so they cannot be mistaken for record numbers, which count from 1.
constexpr int32_t kPreviousRecord = -3;
constexpr int32_t kFirstRecord = -4;
constexpr int32_t kLastRecord = -5;

/// The field types that MailMerge.Fields lists.
constexpr std::array<WdFieldType, 6> kMergeFieldTypes{WdFieldType::MergeField, WdFieldType::Next,
                                                      WdFieldType::NextIf,     WdFieldType::SkipIf,
                                                      WdFieldType::MergeRec,   WdFieldType::MergeSeq};

/// The names under which Word recognises an e-mail column, compared without case or punctuation.
constexpr std::array<std::u16string_view, 4> kEmailColumnNames{u"email", u"emailaddress", u"mail", u"e_mail"};

// Creates the state on first use, so settings can be read and written before a data source is
// attached. Because it hangs on the document, separate MailMerge objects of one document see the
// same settings.
MailMergeState& MergeOf(DocumentState& document) {
  if (!document.mailMerge) document.mailMerge = std::make_shared<MailMergeState>();
  return *document.mailMerge;
}

// The gate for whatever needs records or columns. Code that dereferences the table must come
// through here, since MergeOf also returns a state without one.
MailMergeState& AttachedMergeOf(DocumentState& document) {
  MailMergeState& merge = MergeOf(document);
  if (!merge.data) Fail(kCommandFailed, "the document has no data source attached");
  return merge;
}

// Reduces a column name to lower-case ASCII letters and digits, so that spelling variants meet in
// one form: "E-Mail Address" becomes "emailaddress". Letters outside ASCII are dropped too.
std::u16string Squeezed(std::u16string_view name) {
  std::u16string kept;
  for (const char16_t c : document::FoldAscii(name))
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) kept += c;
  return kept;
}

// Takes the first column, in table order, whose squeezed name is in the list, and returns the name
// as the file spells it, not the squeezed form. A table without such a column is no error; the
// result is then empty.
std::u16string MappedEmailColumn(const services::CsvTable& table) {
  for (const std::u16string& name : table.fieldNames) {
    const std::u16string squeezed = Squeezed(name);
    if (std::find(kEmailColumnNames.begin(), kEmailColumnNames.end(), squeezed) != kEmailColumnNames.end())
      return name;
  }
  return {};
}

/// Position from 1 of a field, by number or by name (ignoring case); 0 when there is none.
size_t FieldPosition(const services::CsvTable& table, const com::Variant& index) {
  // A string is always taken as a name, even if it holds digits: "2" looks for a column called 2,
  // not for the second column.
  if (index.Type() == com::VT_BSTR) {
    const std::u16string name = com::FromVariant<std::u16string>(index);
    // When several columns share a name, the first one wins; the later ones can be reached only by
    // number.
    for (size_t i = 0; i < table.fieldNames.size(); ++i)
      if (document::EqualsIgnoringCase(table.fieldNames[i], name)) return i + 1;
    return 0;
  }
  // With three columns, 1 to 3 come back unchanged, while 0, -1 and 4 give 0. The test for at
  // least 1 comes before the cast to size_t, where a negative number would turn into a huge one.
  const int32_t position = com::FromVariant<int32_t>(index);
  return position >= 1 && static_cast<size_t>(position) <= table.fieldNames.size()
             ? static_cast<size_t>(position)
             : 0;
}

}  // namespace

// --- MailMerge ---

const com::MemberTable& MailMerge::Members() {
  using M = com::Member<MailMerge>;
  static const com::MemberTable table(
      u"MailMerge",
      EitherWay({
          M::Get(u"State", &MailMerge::State),
          M::Property(u"MainDocumentType", &MailMerge::MainDocumentType, &MailMerge::SetMainDocumentType),
          M::Property(u"Destination", &MailMerge::Destination, &MailMerge::SetDestination),
          M::Property(u"SuppressBlankLines", &MailMerge::SuppressBlankLines,
                      &MailMerge::SetSuppressBlankLines),
          M::Get(u"DataSource", &MailMerge::DataSource),
          M::Get(u"Fields", &MailMerge::Fields),
          M::Method(u"OpenDataSource", &MailMerge::OpenDataSource),
          M::Method(u"Execute", &MailMerge::Execute),
      }));
  return table;
}

// This member hides the document accessor of the same name in the base class, which is why the
// methods of this class call DocumentBound::State() in full.
int32_t MailMerge::State() {
  return MergeOf(DocumentBound::State()).data ? kMainAndDataSource : kNormalDocument;
}

int32_t MailMerge::MainDocumentType() {
  const MailMergeState& merge = MergeOf(DocumentBound::State());
  // A type set before a data source is attached is stored but not reported: the answer stays -1
  // until there is a table, and then the stored type shows.
  return merge.data ? merge.mainDocumentType : kNotAMergeDocument;
}

void MailMerge::SetMainDocumentType(int32_t type) { MergeOf(DocumentBound::State()).mainDocumentType = type; }
int32_t MailMerge::Destination() { return MergeOf(DocumentBound::State()).destination; }
// Stores the number unchecked. A destination that cannot be carried out is refused by Execute, not
// here.
void MailMerge::SetDestination(int32_t destination) {
  MergeOf(DocumentBound::State()).destination = destination;
}
bool MailMerge::SuppressBlankLines() { return MergeOf(DocumentBound::State()).suppressBlankLines; }
void MailMerge::SetSuppressBlankLines(bool suppress) {
  MergeOf(DocumentBound::State()).suppressBlankLines = suppress;
}

com::Ptr<com::IDispatch> MailMerge::DataSource() {
  // The lookup before the comma fails when no data source is attached, so no data source object is
  // made without a table behind it.
  return (AttachedMergeOf(DocumentBound::State()), com::Make<MailMergeDataSource>(Shared()));
}

com::Ptr<com::IDispatch> MailMerge::Fields() {
  // Needs no data source, unlike DataSource: the merge fields are part of the document's text.
  return (DocumentBound::State(), com::Make<MailMergeFields>(Shared()));
}

// Attaches a CSV file and resets the record position and range. The destination, the document type
// and the blank-line setting are left as they are.
void MailMerge::OpenDataSource(const std::u16string& name) {
  MailMergeState& merge = MergeOf(DocumentBound::State());
  const std::optional<std::string> native = win::ToNativePath(name);
  if (!native) Fail(kFileOpenFailed, "the data source names no local file");
  try {
    // The file is read before the assignment takes place, so when reading fails an earlier table
    // stays attached, together with its name, active record and range.
    merge.data = services::ReadCsvFile(*native);
  } catch (const services::CsvError& error) {
    Fail(kFileOpenFailed, error.what());
  }
  merge.dataSourceName = name;
  // Records count from 1, and 0 stands for no active record in a table without any. The reset is
  // needed because the old position may lie beyond the end of the new table.
  merge.activeRecord = merge.RecordCount() > 0 ? 1 : 0;
  // The range set for an earlier source must not carry over to the new one.
  merge.firstRecord = 1;
  merge.lastRecord = kDefaultLastRecord;
}

// The argument is accepted so that calls passing it still work, but it has no effect.
void MailMerge::Execute(std::optional<com::Variant> pause) {
  (void)pause;
  // A missing data source is reported before an unsupported destination, since this call fails
  // first.
  MailMergeState& merge = AttachedMergeOf(DocumentBound::State());
  if (merge.destination != ::word::kMergeToNewDocument)
    Fail(kCommandFailed, "only a merge to a new document can be made here");
  ExecuteMergeToNewDocument(Shared(), merge);
}

// --- MailMergeDataSource ---

const com::MemberTable& MailMergeDataSource::Members() {
  using M = com::Member<MailMergeDataSource>;
  using S = MailMergeDataSource;
  static const com::MemberTable table(u"MailMergeDataSource",
                                      EitherWay({
                                          M::Get(u"Name", &S::Name),
                                          M::Property(u"ActiveRecord", &S::ActiveRecord, &S::SetActiveRecord),
                                          M::Property(u"FirstRecord", &S::FirstRecord, &S::SetFirstRecord),
                                          M::Property(u"LastRecord", &S::LastRecord, &S::SetLastRecord),
                                          M::Get(u"RecordCount", &S::RecordCount),
                                          M::Get(u"FieldNames", &S::FieldNames),
                                          M::Get(u"DataFields", &S::DataFields),
                                          M::Method(u"MappedDataFields", &S::MappedDataFields),
                                      }));
  return table;
}

// Looks the state up again on each call instead of keeping a reference to the table, so an object
// obtained earlier shows the new table after OpenDataSource replaces it.
MailMergeState& MailMergeDataSource::Merge() { return AttachedMergeOf(State()); }

std::u16string MailMergeDataSource::Name() { return Merge().dataSourceName; }
int32_t MailMergeDataSource::ActiveRecord() { return Merge().activeRecord; }

// Accepts a record number or one of the four relative requests. A target outside the table is
// ignored without an error, so callers have to read ActiveRecord back to learn whether they moved.
void MailMergeDataSource::SetActiveRecord(int32_t record) {
  MailMergeState& merge = Merge();
  const int32_t count = merge.RecordCount();
  int32_t wanted = record;
  // The tests look at the argument, not at the target worked out so far, so at most one of them
  // applies.
  if (record == kFirstRecord) wanted = 1;
  if (record == kLastRecord) wanted = count;
  if (record == kNextRecord) wanted = merge.activeRecord + 1;
  if (record == kPreviousRecord) wanted = merge.activeRecord - 1;
  // With three records and the third active, asking for the next gives 4 and the position stays at
  // 3; this is how a loop notices the end. In an empty table the last record is 0, which is
  // refused as well.
  if (wanted >= 1 && wanted <= count) merge.activeRecord = wanted;
}

int32_t MailMergeDataSource::FirstRecord() { return Merge().firstRecord; }
void MailMergeDataSource::SetFirstRecord(int32_t record) { Merge().firstRecord = record; }
int32_t MailMergeDataSource::LastRecord() { return Merge().lastRecord; }
void MailMergeDataSource::SetLastRecord(int32_t record) { Merge().lastRecord = record; }
int32_t MailMergeDataSource::RecordCount() { return Merge().RecordCount(); }

com::Ptr<com::IDispatch> MailMergeDataSource::FieldNames() {
  return (Merge(), com::Make<MailMergeFieldNames>(Shared()));
}

com::Ptr<com::IDispatch> MailMergeDataSource::DataFields() {
  return (Merge(), com::Make<MailMergeDataFields>(Shared()));
}

com::Ptr<com::IDispatch> MailMergeDataSource::MappedDataFields(int32_t index) {
  const MailMergeState& merge = Merge();
  // Only the e-mail address is mapped to a column. Other indexes still give an object rather than
  // an error, and the column names are not looked at.
  if (index != ::word::kMappedEmailAddress) return com::Make<MailMergeNamedValue>(u"", u"");
  return com::Make<MailMergeNamedValue>(MappedEmailColumn(*merge.data), u"");
}

// --- MailMergeFieldNames and MailMergeDataFields ---

const com::MemberTable& MailMergeFieldNames::Members() {
  using M = com::Member<MailMergeFieldNames>;
  static const com::MemberTable table(u"MailMergeFieldNames",
                                      EitherWay({
                                          M::Get(u"Count", &MailMergeFieldNames::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &MailMergeFieldNames::Item),
                                      }));
  return table;
}

int32_t MailMergeFieldNames::Count() {
  return static_cast<int32_t>(AttachedMergeOf(State()).data->fieldNames.size());
}

com::Ptr<com::IDispatch> MailMergeFieldNames::Item(const com::Variant& index) {
  const services::CsvTable& table = *AttachedMergeOf(State()).data;
  const size_t position = FieldPosition(table, index);
  if (position == 0) NoSuchMember("the data source has no such field");
  // The position counts from 1 so that 0 can mean not found; the table itself is indexed from 0.
  return com::Make<MailMergeNamedValue>(table.fieldNames[position - 1], u"");
}

const com::MemberTable& MailMergeDataFields::Members() {
  using M = com::Member<MailMergeDataFields>;
  static const com::MemberTable table(u"MailMergeDataFields",
                                      EitherWay({
                                          M::Get(u"Count", &MailMergeDataFields::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &MailMergeDataFields::Item),
                                      }));
  return table;
}

int32_t MailMergeDataFields::Count() {
  return static_cast<int32_t>(AttachedMergeOf(State()).data->fieldNames.size());
}

com::Ptr<com::IDispatch> MailMergeDataFields::Item(const com::Variant& index) {
  const MailMergeState& merge = AttachedMergeOf(State());
  const size_t position = FieldPosition(*merge.data, index);
  if (position == 0) NoSuchMember("the data source has no such field");
  // Name and value are looked up with the same index, the value in the record active at this call.
  // The active record therefore has to be chosen before the item is asked for.
  return com::Make<MailMergeNamedValue>(merge.data->fieldNames[position - 1],
                                        merge.ActiveValue(position - 1));
}

const com::MemberTable& MailMergeNamedValue::Members() {
  using M = com::Member<MailMergeNamedValue>;
  // One class serves field names, data fields and mapped fields. Name and DataFieldName share a
  // getter, and Value is the default member, so a script that uses the object as a value gets the
  // cell. MailMergeField below uses the same table name for a different class.
  static const com::MemberTable table(u"MailMergeField",
                                      EitherWay({
                                          M::Get(u"Name", &MailMergeNamedValue::Name),
                                          M::Get(u"DataFieldName", &MailMergeNamedValue::Name),
                                          M::Get(u"Value", com::DISPID_VALUE, &MailMergeNamedValue::Value),
                                      }));
  return table;
}

// --- MailMergeFields ---

namespace {

// Collects the types of the main story's merge fields in the order FieldsBetween gives them. It is
// the one source for both Count and Item, so the two agree on what is numbered as long as the
// document does not change in between.
std::vector<int32_t> MergeFieldTypes(DocumentState& document) {
  document::Story& main = document.MainStory();
  std::vector<int32_t> types;
  for (const document::Field* field : FieldsBetween(document, main, 0, main.Length())) {
    const std::optional<FieldPlace> place = PlaceOf(*field);
    // A field without a place has no code text to read, so it is neither listed nor counted.
    if (!place) continue;
    // The type is worked out from the field's code text alone. For a date field, a merge field and
    // a next field, only the last two are kept, so Item(1) is the merge field although it is the
    // second field in the text.
    const auto type = static_cast<WdFieldType>(FieldTypeOf(main.Text(place->CodeStart(), place->CodeEnd())));
    if (std::find(kMergeFieldTypes.begin(), kMergeFieldTypes.end(), type) != kMergeFieldTypes.end())
      types.push_back(static_cast<int32_t>(type));
  }
  return types;
}

}  // namespace

const com::MemberTable& MailMergeFields::Members() {
  using M = com::Member<MailMergeFields>;
  static const com::MemberTable table(u"MailMergeFields",
                                      EitherWay({
                                          M::Get(u"Count", &MailMergeFields::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &MailMergeFields::Item),
                                      }));
  return table;
}

int32_t MailMergeFields::Count() { return static_cast<int32_t>(MergeFieldTypes(State()).size()); }

com::Ptr<com::IDispatch> MailMergeFields::Item(int32_t index) {
  // The list is taken once and used for both the check and the access; calling Count() here would
  // scan the story a second time.
  const std::vector<int32_t> types = MergeFieldTypes(State());
  if (index < 1 || static_cast<size_t>(index) > types.size()) NoSuchMember("no merge field of that index");
  // The object is given only the type number, not the field, so it has no link back to the
  // document.
  return com::Make<MailMergeField>(types[static_cast<size_t>(index - 1)]);
}

const com::MemberTable& MailMergeField::Members() {
  using M = com::Member<MailMergeField>;
  static const com::MemberTable table(u"MailMergeField", EitherWay({M::Get(u"Type", &MailMergeField::Type)}));
  return table;
}

com::Ptr<com::IDispatch> NewMailMerge(const std::shared_ptr<DocumentState>& document) {
  return com::Make<MailMerge>(document);
}

}  // namespace standins::word
