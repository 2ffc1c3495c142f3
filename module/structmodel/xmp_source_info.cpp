/*
 * Copies facts about the Word source into the PDF's metadata: the file's modification time into
 * the Info dictionary, then two built-in properties into XMP. The time comes from the context's
 * own document, the properties from the document of the preparation context, so without the latter
 * only the time is handled. Host errors are contained per XMP property, while a refused Word read
 * ends the sequence.
 */
#include "module/structmodel/xmp_source_info.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/doc_info.h"
#include "module/structmodel/file_times.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/pdf_date.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/word_properties.h"
#include "platform/pdf/doc_metadata.h"

namespace vlmx {

namespace {

/// XMP Media Management, whose prefix is "xmpMM".
constexpr std::string_view kXmpMediaManagementNamespace = "http://ns.adobe.com/xap/1.0/mm/";
/// The namespace in which IPTC Core keeps Headline, with its standard prefix.
constexpr std::string_view kPhotoshopNamespace = "http://ns.adobe.com/photoshop/1.0/";

// Gives an empty text when the file time cannot be read. A com::Error from reading FullName is not
// caught here and reaches the caller.
std::u16string SourceModifiedValue(const com::Dispatch& document) {
  const auto time = FileLastWriteTimeUtc(document.Get<std::u16string>(u"FullName"));
  if (!time) return {};
  const std::string date = FormatPdfDateWithoutZone(time->wYear, time->wMonth, time->wDay, time->wHour,
                                                    time->wMinute, time->wSecond);
  return std::u16string(date.begin(), date.end());
}

void SetXmpText(CConversionContext& context, std::string_view space, std::string_view prefix,
                std::string_view property, const std::u16string& value) {
  TryHostStep("WriteXmpSourceInfo", [&] {
    // The four host texts are locals, so they outlive the call that uses their handles and are
    // released even when it throws.
    const ScopedHostText spaceText = ScopedHostText::FromUtf8(space);
    const ScopedHostText prefixText = ScopedHostText::FromUtf8(prefix);
    const ScopedHostText propertyText = ScopedHostText::FromUtf8(property);
    const ScopedHostText valueText = ScopedHostText::FromUtf8(WideToUtf8(value.c_str()));
    CallHost(pdf::DocMetadata::SetXmpPropertyWith, context.pdfDocument, spaceText.Get(), prefixText.Get(),
             propertyText.Get(), 0, valueText.Get());
  });
}

/// Writes a built-in property's text as an XMP property; false when Word refused the read.
bool CopyPropertyToXmp(CConversionContext& context, const com::Dispatch& document, int32_t number,
                       std::string_view space, std::string_view prefix, std::string_view property) {
  return Swallow(ErrorKinds::Com, "WriteXmpSourceInfo", [&] {
    const com::Variant value = BuiltInProperty(document, number).Value();
    // Leaving early here still counts as success: a property that is empty or no text writes
    // nothing and yields true, and only a COM error yields false.
    if (value.Type() != com::VT_BSTR) return;
    const std::u16string text = com::FromVariant<std::u16string>(value);
    if (!text.empty()) SetXmpText(context, space, prefix, property, text);
  });
}

}  // namespace

void WriteXmpSourceInfo(CConversionContext& context) {
  if (context.settings.documentProperties == 0 || context.settings.pdfAConformance != 0) return;
  SetDocInfoEntry(context, u"SourceModified", SourceModifiedValue(com::Dispatch(context.wordDocument)));
  if (!context.docPrep) return;
  const com::Dispatch source(context.docPrep->document);
  // A COM error on the first property skips the second one, but a missing or empty headline does
  // not.
  if (!CopyPropertyToXmp(context, source, builtin_property::Headline, kXmpMediaManagementNamespace, "xmpMM",
                         "subject"))
    return;
  CopyPropertyToXmp(context, source, builtin_property::Subject, kPhotoshopNamespace, "photoshop", "headline");
}

}  // namespace vlmx
