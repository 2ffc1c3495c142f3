/*
 * Writes the conformance marks of a PDF into its XMP metadata, either property by property or by
 * splicing a block of XML into the whole packet. Strings are turned into host text objects first,
 * held by scoped owners for the length of the host call. The PDF/A writer and the splice swallow
 * errors, while the PDF/UA writer and the annotation flag change let them through.
 */
#include "module/structmodel/conformance_identification.h"

#include <string_view>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/doc_info.h"
#include "module/structmodel/host_text.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_metadata.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

constexpr std::string_view kPdfaNamespace = "http://www.aiim.org/pdfa/ns/id/";
constexpr std::string_view kPdfuaNamespace = "http://www.aiim.org/pdfua/ns/id/";
constexpr std::u16string_view kRdfClosingTag = u"</rdf:RDF>";
constexpr int32_t kFirstPdfALevel = 1;
constexpr int32_t kLastPdfALevel = 6;

void SetXmpProperty(pdf::Document document, std::string_view space, std::string_view prefix,
                    std::string_view property, std::string_view value) {
  const ScopedHostText spaceText = ScopedHostText::FromUtf8(space);
  const ScopedHostText prefixText = ScopedHostText::FromUtf8(prefix);
  const ScopedHostText propertyText = ScopedHostText::FromUtf8(property);
  const ScopedHostText valueText = ScopedHostText::FromUtf8(value);
  CallHost(pdf::DocMetadata::SetXmpProperty, document, spaceText.Get(), prefixText.Get(), propertyText.Get(),
           valueText.Get());
}

// Two codes share a part: 1 and 2 give part 1, 3 and 4 part 2, 5 and 6 part 3. Integer division
// does the rounding, as in (4 + 1) / 2 = 2.
std::string PdfaPart(int32_t code) { return std::to_string((code + 1) / 2); }

std::string_view PdfaConformance(int32_t code) { return code % 2 == 1 ? "A" : "B"; }

}  // namespace

void WritePdfaIdentification(pdf::Document document, int32_t code) {
  if (code < kFirstPdfALevel || code > kLastPdfALevel) return;
  Swallow(ErrorKinds::Any, "WritePdfaIdentification", [&] {
    SetXmpProperty(document, kPdfaNamespace, "pdfaid", "part", PdfaPart(code));
    SetXmpProperty(document, kPdfaNamespace, "pdfaid", "conformance", PdfaConformance(code));
  });
}

// An error in either property also skips the title setting, since nothing is caught here.
void WritePdfuaIdentification(pdf::Document document, bool on) {
  if (!on) return;
  SetXmpProperty(document, kPdfuaNamespace, "pdfuaid", "part", "1");
  SetXmpProperty(document, kPdfuaNamespace, "pdfuaid", "conformance", "B");
  // PDF/UA wants the title shown in the window, also when the author has not given one yet.
  SetDisplayDocTitle(document);
}

void InsertIntoXmpPacket(pdf::Document document, std::u16string block) {
  TryHostStep("InsertIntoXmpPacket", [&] {
    const ScopedHostText packet(CallHost(pdf::DocMetadata::XmpPacket, document));
    if (packet.Get().IsNone() || CallHost(pdf::BaseExtra::IsEmpty, packet.Get())) return;
    const ScopedHostText extended = ScopedHostText::FromWide(block);
    const ScopedHostText marker = ScopedHostText::FromWide(kRdfClosingTag);
    // The replacement is the block followed by the closing tag, so swapping it for the tag puts
    // the block in front and keeps the packet closed.
    CallHost(pdf::BaseExtra::Append, extended.Get(), marker.Get());
    CallHost(pdf::BaseExtra::Replace, packet.Get(), marker.Get(), extended.Get());
    // The edits so far touched only the text object; the document changes with this call, so an
    // earlier host error leaves its metadata as it was.
    CallHost(pdf::DocMetadata::SetXmpPacket, document, packet.Get());
  });
}

// Clearing comes last, so a bit in both masks ends up off: flags 4 with set 3 and clear 1 give 7,
// then 6.
void ModifyAnnotFlags(pdf::Annotation annotation, int32_t set, int32_t clear) {
  const int32_t flags = CallHost(pdf::DocModel::AnnotationFlags, annotation);
  CallHost(pdf::DocModel::SetAnnotationFlags, annotation, (flags | set) & ~clear);
}

}  // namespace vlmx
