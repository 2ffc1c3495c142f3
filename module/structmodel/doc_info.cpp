/*
 * Fills the Info dictionary of the output PDF from Word's document properties, read through COM
 * automation. The entry writers all end in SetDocInfoEntry with a key and a text, and that
 * function swallows host errors itself, so a failed entry does not stop the ones after it. The
 * built-in and custom writers also wrap their COM reads in Swallow, which limits an unreadable
 * property to its own entry. The settings in the conversion context steer the rest: PDF/A cuts the
 * built-in list short and drops custom properties, and PDF/X adds a title when Word gave none.
 */
#include "module/structmodel/doc_info.h"

#include <array>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/feature_flags.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/word_properties.h"
#include "module/workflow/addin_messages.h"
#include "platform/com/date.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/win/printf_format.h"

namespace vlmx {

namespace {

namespace bp = builtin_property;

/// The built-in properties written, in order; past the first four only without PDF/A.
constexpr std::array<int32_t, 8> kWrittenBuiltIns = {bp::Title,   bp::Subject, bp::Author,   bp::Keywords,
                                                     bp::Company, bp::Manager, bp::Comments, bp::Category};
// Counts from the front of kWrittenBuiltIns, so the order of that array decides what PDF/A output
// keeps: Title, Subject, Author and Keywords pass, and Company at index 4 is the first left out.
constexpr std::size_t kBuiltInsAllowedWithPdfA = 4;

/// Info keys that a custom property never overwrites.
constexpr std::array<const char*, 13> kReservedInfoKeys = {
    "Title",   "Author",  "Subject", "Keywords", "Creator",  "Producer", "CreationDate",
    "ModDate", "Trapped", "Company", "Manager",  "Comments", "Category"};

/// Word's types of custom document properties.
namespace custom_type {
inline constexpr int32_t Number = 1;
inline constexpr int32_t Boolean = 2;
inline constexpr int32_t Date = 3;
inline constexpr int32_t String = 4;
inline constexpr int32_t Float = 5;
}  // namespace custom_type

// Both bounds are inclusive: conformance 7 and 8 count as PDF/X, 6 and 9 do not.
constexpr int32_t kPdfXFirst = 7;
constexpr int32_t kPdfXLast = 8;
/// The one argument of the add-in's creator format.
constexpr std::u16string_view kCreatorArgument = u"25";

bool IsPdfX(const CConversionContext& context) {
  return context.settings.conformance >= kPdfXFirst && context.settings.conformance <= kPdfXLast;
}

bool DocumentInfoOn(const CConversionContext& context) { return context.settings.documentProperties != 0; }

bool PdfARequested(const CConversionContext& context) { return context.settings.pdfAConformance != 0; }

com::Dispatch WordDocument(const CConversionContext& context) { return com::Dispatch(context.wordDocument); }

// Compares atoms rather than strings, so the caller turns the property name into an atom first.
bool IsReservedInfoKey(pdf::Atom name) {
  for (const char* key : kReservedInfoKeys) {
    if (MakeAtom(key) == name) return true;
  }
  return false;
}

// Turns a custom value into Info text according to the type Word reports for it. A value that does
// not convert throws, and WriteCustomProperty catches that.
std::u16string TextOfCustomValue(int32_t type, const com::Variant& value) {
  switch (type) {
    case custom_type::Number:
      return win::Swprintf(u"%ld", com::FromVariant<int32_t>(value));
    case custom_type::Boolean:
      // COM's true is -1, not 1, so the comparison is with -1 and other values give "0".
      return com::FromVariant<int16_t>(value) == -1 ? u"1" : u"0";
    case custom_type::Date: {
      // An automation date is a double counting days, hence the conversion to VT_R8 before the
      // calendar split. The time of day is dropped: 5 March 2021 at 14:30 becomes "D:20210305". A
      // date outside the calendar conversion gives empty text.
      const auto civil = com::DateToCivil(com::FromVariant<double>(value.ConvertedTo(com::VT_R8)));
      return civil ? win::Swprintf(u"D:%04d%02d%02d", civil->year, civil->month, civil->day) : u"";
    }
    case custom_type::String:
      return com::FromVariant<std::u16string>(value);
    case custom_type::Float:
      return win::Swprintf(u"%f", com::FromVariant<double>(value));
    default:
      return {};
  }
}

/// Writes one custom property; a name that cannot be read or is reserved skips it.
void WriteCustomProperty(CConversionContext& context, const com::Dispatch& item) {
  std::u16string name;
  int32_t type = 0;
  if (!Swallow(ErrorKinds::Com, "WriteCustomDocumentProperties name",
               [&] { name = item.Get<std::u16string>(u"Name"); }))
    return;
  // Checked before the type and value are read, so a custom property called "Author" cannot
  // replace the built-in one.
  if (IsReservedInfoKey(AtomFromBstrOrUnknown(name.c_str()))) return;
  if (!Swallow(ErrorKinds::Com, "WriteCustomDocumentProperties type",
               [&] { type = item.Get<int32_t>(u"Type"); }))
    return;
  std::u16string text;
  // The result is deliberately unused: when the value cannot be read, text stays empty and the
  // entry is still written under its name with an empty value.
  Swallow(ErrorKinds::Com, "WriteCustomDocumentProperties value",
          [&] { text = TextOfCustomValue(type, item.Get<com::Variant>(u"Value")); });
  SetDocInfoEntry(context, name, text);
}

/// Writes the built-in property at `number`; true when it wrote a non-empty title.
bool WriteBuiltInProperty(CConversionContext& context, int32_t number) {
  bool titleWritten = false;
  Swallow(ErrorKinds::Com, "WriteBuiltInDocumentProperties", [&] {
    const PropertyItem item = BuiltInProperty(WordDocument(context), number);
    const std::u16string name = item.Name();
    const com::Variant value = item.Value();
    // Properties whose value is not a string are skipped without an entry.
    if (value.Type() != com::VT_BSTR) return;
    const std::u16string text = com::FromVariant<std::u16string>(value);
    SetDocInfoEntry(context, name, text);
    // Set last, so a COM error earlier in the step leaves it false. It says that Word had a title,
    // not that the host accepted it, because SetDocInfoEntry keeps host errors to itself.
    titleWritten = number == bp::Title && !text.empty();
  });
  return titleWritten;
}

void TurnDisplayDocTitleOnWhenEnabled(CConversionContext& context) {
  if (IsFeature4255031Enabled()) SetDisplayDocTitle(context);
}

void WriteFileNameAsTitle(CConversionContext& context) {
  SetDocInfoEntry(context, u"Title", DocumentNameWithoutExtension(WordDocument(context)));
}

}  // namespace

void SetDocInfoEntry(CConversionContext& context, std::u16string_view key, std::u16string_view value) {
  if (key.empty()) return;
  TryHostStep("SetDocInfoEntry", [&] {
    // Both host texts live until the step ends, so they outlast the call that takes their handles.
    const ScopedHostText keyText = ScopedHostText::FromWide(key);
    const ScopedHostText valueText = ScopedHostText::FromWide(value);
    CallHost(pdf::DocModel::SetInfoEntry, context.pdfDocument, keyText.Get(), valueText.Get());
  });
}

void WriteCreatorTitleAuthor(CConversionContext& context) {
  // Without the add-in's strings the whole function is skipped, including the clearing of Title
  // and Author below.
  if (!context.addinStrings) return;
  const std::u16string format = GetAddinString(context.addinStrings.Get(), addin::strings::Creator);
  SetDocInfoEntry(context, u"Creator", win::Swprintf(format, std::u16string(kCreatorArgument).c_str()));
  if (DocumentInfoOn(context)) return;
  SetDocInfoEntry(context, u"Title", u"");
  SetDocInfoEntry(context, u"Author", u"");
}

void WriteBuiltInDocumentProperties(CConversionContext& context) {
  bool titleWritten = false;
  for (std::size_t i = 0; i < kWrittenBuiltIns.size(); ++i) {
    // With PDF/A the loop ends at index 4, before Company.
    if (i >= kBuiltInsAllowedWithPdfA && PdfARequested(context)) break;
    if (WriteBuiltInProperty(context, kWrittenBuiltIns[i])) {
      titleWritten = true;
      TurnDisplayDocTitleOnWhenEnabled(context);
    }
  }
  // An empty or unreadable title counts as none here. The file name used instead does not turn
  // DisplayDocTitle on.
  if (!titleWritten && IsPdfX(context)) WriteFileNameAsTitle(context);
}

void WriteCustomDocumentProperties(CConversionContext& context) {
  if (PdfARequested(context)) return;
  com::Dispatch properties;
  int16_t count = 0;
  if (!Swallow(ErrorKinds::Com, "WriteCustomDocumentProperties", [&] {
        properties =
            com::Dispatch(WordDocument(context).Get<com::Ptr<com::IDispatch>>(u"CustomDocumentProperties"));
        count = static_cast<int16_t>(properties.Get<int32_t>(u"Count"));
      }))
    return;
  // Word's collections are numbered from 1, so the last item is at count itself.
  for (int32_t i = 1; i <= count; ++i) {
    com::Dispatch item;
    // An item that cannot be fetched is passed over and the loop goes on with the next number.
    if (!Swallow(ErrorKinds::Com, "WriteCustomDocumentProperties item",
                 [&] { item = com::Dispatch(properties.Get<com::Ptr<com::IDispatch>>(u"Item", i)); }))
      continue;
    WriteCustomProperty(context, item);
  }
}

void WriteDocumentTitle(CConversionContext& context) {
  const std::optional<std::u16string> title = BuiltInPropertyText(WordDocument(context), bp::Title);
  // A missing title and an empty one are treated alike: both fall through to the file name.
  if (title && !title->empty()) {
    SetDocInfoEntry(context, u"Title", *title);
    TurnDisplayDocTitleOnWhenEnabled(context);
    return;
  }
  WriteFileNameAsTitle(context);
}

void SetDisplayDocTitle(CConversionContext& context) { SetDisplayDocTitle(context.pdfDocument); }

void SetDisplayDocTitle(pdf::Document document) {
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, document);
  if (objects.IsNone()) return;
  const pdf::Object preferences = CallHost(pdf::PdfObj::NewDictionary, objects, false, 1);
  // Replaces the catalog's ViewerPreferences entry, so preferences set there earlier are lost;
  // other preferences have to be added after this call.
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::PdfObj::Catalog, objects), MakeAtom("ViewerPreferences"),
           preferences);
  CallHost(pdf::PdfObj::DictPut, preferences, MakeAtom("DisplayDocTitle"),
           CallHost(pdf::PdfObj::NewBoolean, objects, false, true));
}

}  // namespace vlmx
